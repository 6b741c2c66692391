// A quick proof that no way leads to the exit: a relaxed search over cells
// that finds every cell Mox could ever occupy, and more. When even that set
// misses the exit, no sequence of keys reaches it.
#pragma once

#include <array>

#include "game/solver/moves.h"

struct CellReach {
    bool usable = false;  // false: the relaxation is not sound for this board (see reach.cpp)
    std::array<std::array<bool, MAP_H>, MAP_W> may_occupy{};
    // Cells the rules may ever write: variable cells that hold a block at the
    // start or that Mox may build into. No other cell changes.
    std::array<std::array<bool, MAP_H>, MAP_W> may_change{};
    bool exit_may_be_reached = true;
};

// The cells Mox may occupy from his state on the board, over-approximated.
CellReach relaxed_reach(const Board &b);

// True when the relaxation proves the exit out of reach from the board.
bool exit_proved_unreachable(const Board &b);

// True for a cell code the rules never write nor clear: tiles, Restriction
// Blocks and tunnels. Every other cell may be empty or hold a block.
bool is_fixed_code(int code);
