// Mox's eight key bindings, and reading and writing Allegro's key array at a
// bound scancode. Bindings come from saved games and the key configuration,
// so a scancode outside the array reads as up and is never written.
#pragma once

#include <allegro.h>

#include "game/player/mox_state.h"

// What a bound key does, numbered as the key configuration lists them and
// saved games store them.
enum class Action { up, down, left, right, act, restart, music, save };
constexpr int ACTION_COUNT = 8;

struct KeyBindings {
    // Allegro scancodes, by action.
    int scancodes[ACTION_COUNT] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_SPACE, KEY_R, KEY_M, KEY_S};

    int &operator[](Action a) { return scancodes[static_cast<int>(a)]; }
    int operator[](Action a) const { return scancodes[static_cast<int>(a)]; }
};

bool bound_key_down(int scancode);

// Sets the key down (as Allegro's keyboard driver does) or up.
void set_bound_key(int scancode, bool down);

// The five keys the rules read, as Allegro's key array holds them now.
HeldKeys held_keys(const KeyBindings &bindings);

// Sets the five keys the rules read down or up in Allegro's key array, as a
// movie does.
void hold_keys(const KeyBindings &bindings, const HeldKeys &keys);
