/*
 * Gives access to the player's key fields by number, as references, so writing to the result
 * rebinds the key.
 */
#include "game/menu/key_bindings.h"

#include "game/player/player.h"

// A number outside 0..7 yields the binding for up.
int &key_binding(int item)
{
    int *const bindings[KEY_BINDING_COUNT] = {&player.key_up,     &player.key_down,    &player.key_left,
                                              &player.key_right,  &player.key_action,  &player.key_restart,
                                              &player.key_music,  &player.key_save};
    return *bindings[item >= 0 && item < KEY_BINDING_COUNT ? item : 0];
}
