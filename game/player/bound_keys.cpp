#include "game/player/bound_keys.h"

#include <allegro.h>

namespace {
bool in_key_array(int scancode) { return scancode >= 0 && scancode < KEY_MAX; }
} // namespace

bool bound_key_down(int scancode) { return in_key_array(scancode) && key[scancode] != 0; }

void set_bound_key(int scancode, bool down)
{
    if (in_key_array(scancode)) key[scancode] = down ? -1 : 0;
}
