/*
 * Translates between the player's bindings and Allegro's key array, in both directions. held_keys
 * and fresh_held_keys share read_keys and differ only in the test they pass to it, while hold_keys
 * writes a set of held actions back into the array.
 */
#include "game/player/bound_keys.h"

#include "game/core/key_handover.h"

namespace {
// Guards the array index, so a scancode out of range reads as up and is ignored when set.
bool in_key_array(int scancode) { return scancode >= 0 && scancode < KEY_MAX; }
} // namespace

bool bound_key_down(int scancode) { return in_key_array(scancode) && key[scancode] != 0; }

bool confirm_keys_down(const KeyBindings &bindings)
{
    // Enter confirms whatever the bindings are, so menus stay usable after any change of keys.
    return key[KEY_ENTER] != 0 || bound_key_down(bindings[Action::act]);
}

bool is_bindable_key(int scancode)
{
    constexpr int LAST_BINDABLE = KEY_DEL_PAD;  // the keypad Enter is past the scan
    // Allegro numbers the function keys and ESC in one run, which the last test cuts out.
    return scancode >= 1 && scancode <= LAST_BINDABLE && !(scancode >= KEY_F1 && scancode <= KEY_ESC);
}

bool bindings_are_valid(const int (&scancodes)[ACTION_COUNT])
{
    for (int i = 0; i < ACTION_COUNT; i++) {
        if (!is_bindable_key(scancodes[i])) return false;
        // Comparing with earlier entries only is enough to meet each pair once.
        for (int j = 0; j < i; j++)
            if (scancodes[j] == scancodes[i]) return false;
    }
    return true;
}

void set_bound_key(int scancode, bool down)
{
    if (in_key_array(scancode)) key[scancode] = down ? -1 : 0;
}

bool fresh_bound_key_down(int scancode) { return fresh_key_down(scancode); }

namespace {

HeldKeys read_keys(const KeyBindings &bindings, bool (*down)(int))
{
    HeldKeys held;
    held.up = down(bindings[Action::up]);
    held.down = down(bindings[Action::down]);
    held.left = down(bindings[Action::left]);
    held.right = down(bindings[Action::right]);
    held.act = down(bindings[Action::act]);
    return held;
}

} // namespace

HeldKeys held_keys(const KeyBindings &bindings) { return read_keys(bindings, bound_key_down); }

HeldKeys fresh_held_keys(const KeyBindings &bindings) { return read_keys(bindings, fresh_key_down); }

void hold_keys(const KeyBindings &bindings, const HeldKeys &keys)
{
    // Keys not held are written as up, so this also releases what an earlier call pressed.
    set_bound_key(bindings[Action::up], keys.up);
    set_bound_key(bindings[Action::down], keys.down);
    set_bound_key(bindings[Action::left], keys.left);
    set_bound_key(bindings[Action::right], keys.right);
    set_bound_key(bindings[Action::act], keys.act);
}
