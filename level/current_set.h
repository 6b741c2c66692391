// The current level set: where map names are looked up, where a new game
// starts, and which set a saved game belongs to.
#pragma once

#include "level/map_file.h"

// The default set needs no level set file.
constexpr const char *DEFAULT_LEVEL_DIR = "data/levels/original levels/";
constexpr const char *DEFAULT_FIRST_MAP = "level1.map";
constexpr const char *DEFAULT_LEVEL_SET_FILE = "original";
constexpr const char *DEFAULT_LEVEL_SET_NAME = "Original Levels";

extern char level_dir[TEXT_SIZE];       // ends with "/"; prefixed to every map name
extern char first_map[TEXT_SIZE];
extern char level_set_file[TEXT_SIZE];  // the set's file name, or "original"
extern char level_set_name[TEXT_SIZE];

// Makes the default set current; first_map is reset only when asked.
void make_default_set_current(bool reset_first_map);
