// The conditions the lesson scripts test: the bound keys as they are now,
// Mox's stance and cell, and cells of the solid layer.
#pragma once

#include "level/block_animation.h"
#include "level/cells.h"
#include "level/level.h"
#include "game/player/bound_keys.h"
#include "game/player/player.h"

namespace lesson {

inline bool up() { return bound_key_down(player.keys[Action::up]); }
inline bool down() { return bound_key_down(player.keys[Action::down]); }
inline bool left() { return bound_key_down(player.keys[Action::left]); }
inline bool right() { return bound_key_down(player.keys[Action::right]); }
inline bool action() { return bound_key_down(player.keys[Action::act]); }

inline bool action_looking_up() { return action() && player.looking_up; }
inline bool action_not_looking_up() { return action() && !player.looking_up; }
inline bool action_not_ducking() { return action() && !player.ducking; }
inline bool up_and_action() { return up() && action(); }
inline bool down_and_action() { return down() && action(); }

inline bool blocks_still() { return block_animations.empty(); }

// Mox's cell, with the truncating division of the rules.
template <int X, int Y>
bool mox_at()
{
    return player.x / TILE_SIZE == X && player.y / TILE_SIZE == Y;
}

template <int X, int Y, int CODE>
bool cell_holds()
{
    return level.solid_at(X, Y) == CODE;
}

} // namespace lesson
