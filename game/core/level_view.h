// The level view: the level's per-tick animations and its drawing, which the
// level library leaves to the game, plus what they need from start-up and
// shutdown.
#pragma once

#include "level/level.h"

struct BITMAP;

// One tick of the level's animations: the exit, the block animations (an
// ended one leaves the list), the teleports (frozen on a map without any)
// and the background.
void update_level(Level &l);
// The background, both layers with their block animations, the exit and the
// teleports.
void draw_level(BITMAP *target, const Level &l);

// The background alone: the star field or the map's picture, scrolled.
void update_level_background(Level &l);
void draw_level_background(BITMAP *target, const Level &l);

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
