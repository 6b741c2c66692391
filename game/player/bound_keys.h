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

// Enter, or the action key as bound: the keys that confirm in every menu,
// window and list.
bool confirm_keys_down(const KeyBindings &bindings);

// A key the key configuration can bind: a scancode it scans (1..90) that is
// neither an F-key nor ESC.
bool is_bindable_key(int scancode);

// Eight bindable keys, no two alike: what the key configuration can make,
// and all a saved game may bring back.
bool bindings_are_valid(const int (&scancodes)[ACTION_COUNT]);

// As bound_key_down, but a key held through the last screen's close reads
// as up until it has been let go (play's keys read this way).
bool fresh_bound_key_down(int scancode);

// Sets the key down (as Allegro's keyboard driver does) or up.
void set_bound_key(int scancode, bool down);

// The five keys the rules read, as Allegro's key array holds them now.
HeldKeys held_keys(const KeyBindings &bindings);
// The same, leaving out keys held through the last screen's close.
HeldKeys fresh_held_keys(const KeyBindings &bindings);

// Sets the five keys the rules read down or up in Allegro's key array, as a
// movie does.
void hold_keys(const KeyBindings &bindings, const HeldKeys &keys);
