// The level view: Level::update, Level::draw and the background (defined in
// level_view.cpp), plus what they need from start-up and shutdown.
#pragma once

#include "level/level.h"

constexpr int EXIT_FRAME_TICKS = 5;      // an exit frame shows while its counter is at most this
constexpr int TELEPORT_FRAME_TICKS = 8;  // a teleport frame shows for this many ticks
constexpr int EXIT_TRAIL_FRAMES = 5;     // frames layered in the exit's translucent trail

// Sets the exit and teleport strip timings of `level` from the strips of
// d_build_tiles.dat (start-up, after the datafiles are loaded).
void set_level_animation_timing();

// The scroll offset after one tick of scrolling by velocity within a picture
// of the given period (640 across, 480 down).
int scrolled_offset(int offset, int velocity, int period);

// Frees the bitmaps the level view keeps between frames (shutdown).
void destroy_level_view_bitmaps();
