/*
 * Filters Allegro's key array through one flag per scancode: swallowing only sets flags, releasing
 * only clears them, and key_down ignores a flagged key.
 */
#include "editor/key_input.h"

#include <allegro.h>

#include "level/key_latch.h"

namespace {
bool swallowed[KEY_MAX];
}

void swallow_held_keys()
{
    for (int i = 0; i < KEY_MAX; i++)
        if (key[i]) swallowed[i] = true;
}

void release_swallowed_keys()
{
    for (int i = 0; i < KEY_MAX; i++)
        if (!key[i]) swallowed[i] = false;
}

bool key_down(int scancode) { return key[scancode] && !swallowed[scancode]; }

bool key_pressed(int &latch, int scancode) { return press_once(latch, key_down(scancode)); }
