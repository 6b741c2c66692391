// Short strip animations that play in one cell where a block is built,
// destroyed or crumbles. The rules append them; the level view advances and
// draws them.
#pragma once

#include <vector>

struct BITMAP;

struct BlockAnimation {
    BITMAP *strip = nullptr;  // borrowed from d_build_tiles.dat; frame k at x = 32k
    int cell_x = 0, cell_y = 0;
    int tick_counter = 0;     // ticks since the frame last changed
    int ticks_per_frame = 1;
    int frame_count = 1;      // strip width / 32
    int frame = 0;
};

// In creation order. Emptied by every Level::clear, at level completion and at
// shutdown.
extern std::vector<BlockAnimation> block_animations;

// Restarts the animation of a cell: the first animation already running in
// that cell is removed, then the new one is appended at frame 0.
void restart_cell_animation(BITMAP *strip, int ticks_per_frame, int frame_count, int cell_x, int cell_y);

// Appends an animation without touching the cell's running ones.
void add_block_animation(BITMAP *strip, int ticks_per_frame, int frame_count, int cell_x, int cell_y);
