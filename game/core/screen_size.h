// The game's screen: 640x480, exactly the level grid. The back buffer and
// every layout use these, so layouts work the same headless, where Allegro's
// SCREEN_W is 0.
#pragma once

#include "level/cells.h"

constexpr int GAME_SCREEN_W = MAP_W * TILE_SIZE;
constexpr int GAME_SCREEN_H = MAP_H * TILE_SIZE;
