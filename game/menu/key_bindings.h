// Mox's eight bindings by their number in the key configuration and in saved
// games: up, down, left, right, action, restart, music, save.
#pragma once

constexpr int KEY_BINDING_COUNT = 8;

// The player's binding number item (0..7).
int &key_binding(int item);
