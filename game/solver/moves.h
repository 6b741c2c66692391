// The solver's moves: short key sequences played through the game's own
// rules tick on the solver's copies of Mox and the level, each ending when
// Mox is at rest again.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/player/mox_state.h"
#include "level/level.h"

enum class Move : uint8_t {
    right,      // walk one cell right (turning first takes the key held 8 ticks)
    left,       // walk one cell left
    act_ahead,  // action: build or destroy a Standing Block ahead
    act_below,  // down + action: build or destroy a Down Block ahead, below
    act_above,  // up + action: build an Up Block under him or destroy the one he stands on
    turn,       // the other direction key for one tick: turns without a step
};
constexpr int MOVE_COUNT = 6;
const char *move_name(Move move);

// Key bits of one tick, in the movie's order.
constexpr unsigned HOLD_UP = 1, HOLD_DOWN = 2, HOLD_LEFT = 4, HOLD_RIGHT = 8, HOLD_ACTION = 16;

// The solver's own copies of what the rules tick reads and writes.
struct Board {
    MoxState mox;
    Level level;
};

// How a tick or a move ended: Mox at rest, the exit reached, or a way that
// leads nowhere (below the map, a teleport loop, never at rest).
enum class End { rest, exit, dead };

// The key held for a move and for how many ticks, for Mox at rest: a key
// against his facing turns him at once and starts the step only as late as
// the rules say.
struct MoveKeys {
    unsigned keys;
    int ticks;
};
MoveKeys move_keys(Move move, const MoxState &mox);

// One tick of the game's rules on the board with these keys down: no
// sounds, no animations, no statistics; it ends where Mox stops.
End tick_board(Board &b, unsigned keys);

// Ticks with no key down until Mox rests. ticks grows by the ticks that
// belong to a movie: the tick that found the rest changed nothing, so the
// next move's first tick takes its place.
End settle(Board &b, int &ticks);

// Plays a move from the rest state on the board; appends its key states
// (with the settling ticks) to keys when given.
End play_move(Board &b, Move move, int &ticks, std::vector<uint8_t> *keys);

// One move of a solution as it was played: its key states and where it left
// Mox (in cells; the exit for the last move).
struct SolutionStep {
    Move move = Move::right;
    int ticks = 0;       // ticks this move takes in a movie, its settling included
    int cell_x = 0, cell_y = 0;
    int facing = 0;
    std::vector<std::array<int, 3>> changes;  // solid cells the move changed: x, y, new code
};

// Plays the moves from the rest state on the board, as a movie will, and
// records each (and the key states, when given). Returns how many moves
// ended as a search found them: all but the last at rest, the last on the
// exit; fewer when the rules did otherwise.
size_t play_moves(Board &b, const std::vector<Move> &moves, std::vector<SolutionStep> &steps,
                  std::vector<uint8_t> *keys);
