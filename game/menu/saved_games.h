// Saved games: numbered files in data/saves/ holding the level set, the map
// being played and the eight key bindings, 13 lines. The one reader and the
// one writer of the format, and the list the save screens show.
#pragma once

#include <string>
#include <vector>

#include "level/map_file.h"

constexpr const char *SAVES_FOLDER = "data/saves/";
constexpr int SAVED_KEY_COUNT = 8;

// A listed saved game that cannot be shown by its map's name.
constexpr const char *DAMAGED_SAVE_TITLE = "Damaged Save";
constexpr const char *MISSING_MAP_TITLE = "Missing Map";

// The 13 lines of a saved game file, in file order.
struct SaveGame {
    char level_dir[TEXT_SIZE] = "";
    char map_file[TEXT_SIZE] = "";
    char set_name[TEXT_SIZE] = "";
    char first_map[TEXT_SIZE] = "";
    char set_file[TEXT_SIZE] = "";
    int keys[SAVED_KEY_COUNT] = {};  // up, down, left, right, action, restart, music, save
};

enum class SaveFileRead {
    ok,
    not_opened,
    damaged,  // lines missing, bindings the key configuration would refuse,
              // or a folder or map name that would lead out of the game's
              // folders
};

// Writes the file whole: a crash or a full disk never leaves it half
// written, and a failed write leaves the previous file as it was.
bool write_save_file(const char *path, const SaveGame &save);
SaveFileRead read_save_file(const char *path, SaveGame &save);

// The current set, map and bindings.
SaveGame current_save_game();

// True for a levels folder a saved game may name: relative, ending in "/",
// and with no ".." part, so it stays below the game's folder.
bool is_safe_level_dir(const char *dir);

struct SaveEntry {
    char path[TEXT_SIZE] = "";       // "data/saves/" and the file's name
    char map_title[TEXT_SIZE] = "";  // line 1 of the saved map, or a placeholder
    char set_name[TEXT_SIZE] = "";   // line 3 of the saved game
};

// In file name order; rebuilt at start-up, when a save screen opens and
// after every save or erase.
extern std::vector<SaveEntry> saved_games;

// Lists data/saves/*.nsv. A file that cannot be read, or whose map is gone,
// is listed with a placeholder title; loading it then fails with a message.
void list_saved_games();

// Where a new save goes: Save_NNN.nsv with the lowest number not taken, so
// an erase that left a gap never leads to a file being overwritten.
std::string new_save_path();

// Writes the current state to path; a failure shows "Could not save the save
// file!". Either way the pending ticks are dropped. True when written.
bool save_game(const char *path);

// Reads a saved game and, when it is whole and its map exists, makes it the
// current state: set, bindings, and the saved map read into the level (not
// yet entered for play: the start-level window enters the level chosen).
// Otherwise shows why and changes nothing. True when loaded; read (when
// given) receives the saved game's lines.
bool load_saved_game(const char *path, SaveGame *read = nullptr);
