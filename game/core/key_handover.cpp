/*
 * Keeps one mark per scancode, set in bulk and cleared as keys are polled.
 */
#include "game/core/key_handover.h"

#include <allegro.h>

namespace {

bool held_over[KEY_MAX] = {};

bool in_key_array(int scancode) { return scancode >= 0 && scancode < KEY_MAX; }

} // namespace

void hand_over_keys()
{
    for (int k = 0; k < KEY_MAX; k++) held_over[k] = key[k] != 0;
}

bool fresh_key_down(int scancode)
{
    if (!in_key_array(scancode)) return false;
    // A release that falls between two polls goes unnoticed, and the key stays marked.
    if (!key[scancode]) held_over[scancode] = false;
    return key[scancode] && !held_over[scancode];
}

void forget_held_keys()
{
    for (bool &k : held_over) k = false;
}
