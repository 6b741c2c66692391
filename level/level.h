// The loaded map: both cell layers, the header, the teleports and the level's
// own animation state. The game holds exactly one (`level`).
#pragma once

#include "level/block_animation.h"
#include "level/map_file.h"

struct Level : MapFields {
    int scroll_offset = 0;

    // Exit strip animation; each frame shows while exit_ticks <= exit_frame_ticks.
    int exit_frame = 0, exit_ticks = 0, exit_last_frame = 0, exit_frame_ticks = 5;
    // Teleport strip animation; its phase carries over from map to map.
    int teleport_frame = 0, teleport_ticks = 0, teleport_last_frame = 0, teleport_frame_ticks = 8;

    int restart_pending = 0, restart_latch = 0;

    // Empties both layers, the teleports and the block animations and sets the
    // header to its cleared values; name, file_name and next_map stay.
    void clear();

    // Loads level_dir + file_name: the exit in pixels, pending ticks dropped.
    // file_name may be this level's own file_name or next_map. A map that
    // cannot be opened, or a name with a directory part, ends the program
    // with "Could Not load map!". Mox is the game's to place
    // (game/player/play_map.h); the animations and drawing are its level view.
    void load(const char *file_name);

    // Reloads the map by its own file_name, keeping the background's scroll.
    void restart();

    // Bounds-safe access to the solid layer: outside the grid is empty and
    // writes there are dropped.
    int solid_at(int x, int y) const { return cell_at(solid, x, y); }
    void set_solid(int x, int y, int code) { set_cell(solid, x, y, code); }

    bool exit_at_pixel(int px, int py) const { return px == exit_x && py == exit_y; }
};

extern Level level;

// True for a bare file name: not empty, no directory part, not "." or "..".
// Map and level set names must be such names.
bool is_plain_file_name(const char *name);
