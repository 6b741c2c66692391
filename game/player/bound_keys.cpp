#include "game/player/bound_keys.h"

namespace {
bool in_key_array(int scancode) { return scancode >= 0 && scancode < KEY_MAX; }
} // namespace

bool bound_key_down(int scancode) { return in_key_array(scancode) && key[scancode] != 0; }

void set_bound_key(int scancode, bool down)
{
    if (in_key_array(scancode)) key[scancode] = down ? -1 : 0;
}

HeldKeys held_keys(const KeyBindings &bindings)
{
    HeldKeys held;
    held.up = bound_key_down(bindings[Action::up]);
    held.down = bound_key_down(bindings[Action::down]);
    held.left = bound_key_down(bindings[Action::left]);
    held.right = bound_key_down(bindings[Action::right]);
    held.act = bound_key_down(bindings[Action::act]);
    return held;
}

void hold_keys(const KeyBindings &bindings, const HeldKeys &keys)
{
    set_bound_key(bindings[Action::up], keys.up);
    set_bound_key(bindings[Action::down], keys.down);
    set_bound_key(bindings[Action::left], keys.left);
    set_bound_key(bindings[Action::right], keys.right);
    set_bound_key(bindings[Action::act], keys.act);
}
