// How a hint looks over the level: the next move of a way to the exit, and
// the mark over Mox when the way is lost. Bright shapes in a black outline,
// so they stand out over every background.
#pragma once

#include <vector>

#include "game/solver/moves.h"

struct BITMAP;

// The next move as the player is shown it.
struct HintPicture {
    enum class Kind { walk, turn, build, destroy } kind = Kind::walk;
    int mox_x = 0, mox_y = 0;    // Mox's cell
    int facing = 0;              // where the move leaves him facing (0 right, 1 left)
    int cell_x = 0, cell_y = 0;  // the cell stepped into, built in or emptied
    int code = 0;                // the block built
    int land_x = 0, land_y = 0;  // where a walk leaves Mox (after a fall or a teleport)
    const char *caption = "";
};

// The picture of a move from Mox's place at rest. A move that changes a cell
// builds or destroys there; any other walks or turns.
HintPicture hint_picture(const MoxState &mox, const SolutionStep &step);

void draw_hint(BITMAP *target, const HintPicture &hint);

// A small mark over Mox at pixel (x, y): from here the exit cannot be reached.
void draw_dead_end_mark(BITMAP *target, int x, int y);
