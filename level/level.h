// The loaded map: both cell layers, the header, the teleports and the level's
// own animation state. The game holds exactly one (`level`).
#pragma once

#include "level/block_animation.h"
#include "level/map_file.h"

struct BITMAP;

// The parts of loading that belong to the player and the tick counter. The
// game core fills these in at start-up (the simulator does too), so this
// library does not depend on the game. Each starts as a named function that
// does nothing (the editor and the map tools need no player).
void no_player_step();
void no_player_to_place(int x, int y);
struct LevelHooks {
    void (*reset_stance)() = no_player_step;                 // Level::clear
    void (*place_player)(int x, int y) = no_player_to_place; // load: x, y in pixels; rising off, input on
    void (*drop_ticks)() = no_player_step;                   // load and restart: pending ticks are dropped
    void (*start_appear)() = no_player_step;                 // load, last step
    void (*after_restart)() = no_player_step;                // restart: stop the step and count the restart
};
extern LevelHooks level_hooks;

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

    // Loads level_dir + file_name and prepares it for play. file_name may be
    // this level's own file_name or next_map. A map that cannot be opened, or
    // a name with a directory part, ends the program with "Could Not load map!".
    void load(const char *file_name);

    // Reloads the map by its own file_name, keeping the background's scroll.
    void restart();

    // Per-tick animations and the frame's drawing (the game's level view).
    void update();
    void draw(BITMAP *target);
    void update_background();
    void draw_background(BITMAP *target);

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
