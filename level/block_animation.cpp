/*
 * Keeps one shared list of running cell animations, to which both functions append at the end.
 * Restarting a cell first drops its oldest entry; a plain add lets several run in the same cell.
 */
#include "level/block_animation.h"

std::vector<BlockAnimation> block_animations;

void add_block_animation(BITMAP *strip, int ticks_per_frame, int frame_count, int cell_x, int cell_y)
{
    BlockAnimation a;
    a.strip = strip;
    a.ticks_per_frame = ticks_per_frame;
    a.frame_count = frame_count;
    a.cell_x = cell_x;
    a.cell_y = cell_y;
    block_animations.push_back(a);
}

void restart_cell_animation(BITMAP *strip, int ticks_per_frame, int frame_count, int cell_x, int cell_y)
{
    for (auto it = block_animations.begin(); it != block_animations.end(); ++it)
        if (it->cell_x == cell_x && it->cell_y == cell_y) {
            // Erasing invalidates the iterator, so the loop must stop here.
            block_animations.erase(it);
            break;
        }
    add_block_animation(strip, ticks_per_frame, frame_count, cell_x, cell_y);
}
