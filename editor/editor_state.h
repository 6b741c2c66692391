// Editor-wide state: switches, key latches, the editing tool and the paths
// shared by the file selectors. One instance, `editor`.
#pragma once

#include <climits>

#include "level/map_file.h"

struct BITMAP;

// Paths typed into the file selector: up to the system's limit of PATH_MAX
// bytes. The selector's size is in bytes and it allows size / 4 - 1
// characters, as a UTF-8 character takes up to 4 bytes.
constexpr int FILE_PATH_SIZE = 4 * PATH_MAX;

// The tool applied by a left click on the canvas. The numbers are the
// editor's own and never stored; 9 is unused.
enum EditorTool {
    TOOL_TILE = 0,
    TOOL_ALL_RESTRICTION = 1,
    TOOL_START = 2,
    TOOL_EXIT = 3,
    TOOL_ERASER = 4,
    TOOL_STANDING_RESTRICTION = 5,
    TOOL_DOWN_RESTRICTION = 6,
    TOOL_UP_RESTRICTION = 7,
    TOOL_TELEPORT = 8,
    TOOL_UP_BLOCK = 10,
    TOOL_STANDING_BLOCK = 11,
    TOOL_DOWN_BLOCK = 12,
    TOOL_CRUMBLING = 13,
    TOOL_HORIZONTAL_TUNNEL = 14,
    TOOL_VERTICAL_TUNNEL = 15,
};

constexpr int MODE_FULLSCREEN = 1;  // GFX_AUTODETECT_FULLSCREEN
constexpr int MODE_WINDOWED = 2;    // GFX_AUTODETECT_WINDOWED

// What the yes/no window asks: whether to quit, or whether to load another
// map over one with unsaved changes.
enum class ConfirmQuestion { quit, load };

constexpr int PALETTE_PAGE_SIZE = 60;  // 4 columns x 15 rows

struct EditorState {
    int mode_id = MODE_WINDOWED;         // the mode in use
    int stored_mode_id = MODE_WINDOWED;  // what data/ed_settings.txt keeps: not a one-run --window or --fullscreen
    int scale = 0;                       // --scale N; 0: the largest factor that fits the desktop

    bool confirm_open = false;
    ConfirmQuestion question = ConfirmQuestion::quit;
    int confirm_choice = 0;  // 1 = "Yes" highlighted, 0 = "No"; kept between openings
    int load_choice = 0;     // the same for the question before loading; opens on "No"

    bool grid_shown = false;
    bool labels_shown = false;
    bool solid_visible = true;    // off while Z is held
    bool scenery_visible = true;  // off while X is held
    bool paint_scenery = false;   // "Tran" when set, "Norm" otherwise

    // Latches (press_once) of the keys that act once per press.
    int esc_latch = 0, r_latch = 0, l_latch = 0, g_latch = 0, b_latch = 0, f_latch = 0;
    int undo_latch = 0, redo_latch = 0, redo_shift_latch = 0;  // Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z
    int play_latch = 0, solve_latch = 0, watch_latch = 0;      // F5, F6, F7
    int confirm_right_latch = 0, confirm_left_latch = 0, confirm_enter_latch = 0;

    // A teleport was placed and waits for its destination (right click on
    // the canvas); nothing else runs meanwhile.
    bool waiting_for_teleport_exit = false;

    int tool = TOOL_TILE;
    int selected_tile = 0;
    bool teleport_delete = false;
    int palette_page = 0;
    int highlight_column = 0;
    int highlight_row = 0;
    int tile_count = 0;          // tiles offered: objects of d_tiles.dat minus the last
    int highest_background = 0;  // backgrounds 0..highest_background

    char map_file_path[FILE_PATH_SIZE] = "";     // shared by every map file selector
    char last_loaded_path[FILE_PATH_SIZE] = "";  // the map most recently chosen in "Load?"
    // d_edit_proc needs (29 + 1) * 4 bytes for 29 characters; 256 is plenty.
    char level_set_name[TEXT_SIZE] = "Level Set Name";
};

extern EditorState editor;

// Composed every frame, then copied to the screen (made at start-up, freed at
// shutdown).
extern BITMAP *editor_buffer;  // EDITOR_W x EDITOR_H, whatever the screen's size
extern BITMAP *editor_canvas;  // the map, 640x480

// The layer that tile painting and the eraser write ("Norm" or "Tran").
Layer &paint_layer();
