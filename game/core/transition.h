// The block wipe shown before a level restarts or reloads: rows of blocks
// cover the screen from the top, one row of 32 pixels per tick.
#pragma once

struct BITMAP;

constexpr int WIPE_LAST_ROW = 15;  // the wipe is done in the tick after this row

struct BlockWipe {
    int row = -1;
    int picture = 0;  // d_build_tiles.dat object drawn along the row

    // One tick: the next row and its picture. Returns true when done.
    bool step();
    // Draws the current row over whatever the target already shows.
    void draw(BITMAP *target) const;
};

// Runs the wipe over the back buffer as a modal screen. No logic runs during
// it; music goes on.
void transition();
