// The text map file (.map): the one reader and the one writer of the format,
// shared by the game, the editor and the tools.
#pragma once

#include <vector>

#include "level/cells.h"
#include "level/teleport.h"

constexpr int MAP_NAME_SIZE = 32;   // at most 31 characters
constexpr int TEXT_SIZE = 256;      // file names and other text lines

// Header coordinates and the teleport list are kept as the file says, but
// limited to this many cells from the grid, so that turning them into pixels
// can never overflow.
constexpr int MAP_COORD_LIMIT = 1024;

// Everything a map file holds, in file order.
struct MapFields {
    char name[MAP_NAME_SIZE] = "";
    char file_name[TEXT_SIZE] = "";
    char next_map[TEXT_SIZE] = "";
    int start_x = 0, start_y = 0;
    int exit_x = MAP_W - 1, exit_y = MAP_H - 1;
    int background = 1;
    int scroll_vx = 1, scroll_vy = 0;
    Layer solid = {};
    Layer scenery = {};
    std::vector<Teleport> teleports;

    // Both layers empty, no teleports; the header is left to the caller.
    void clear_cells();

    // clear_cells, start (0, 0), exit (19, 14) and the given background and
    // scroll; the three text lines stay. The game and the editor clear to
    // different backgrounds.
    void clear_map(int cleared_background, int cleared_scroll_vx);
};

// The most teleports a map can hold: one entrance per cell, as the editor
// places them. A larger count is no map any editor made.
constexpr int MAX_TELEPORTS = MAP_W * MAP_H;

enum class MapReadResult {
    complete,    // every value was read
    truncated,   // the file ended or held something that is not an integer
    damaged,     // a teleport count beyond MAX_TELEPORTS: no teleport was read
    not_opened,  // the file could not be opened: nothing was changed
};

// Reads a map file into m. Values are read in file order; the first value
// that is missing or not an integer ends the reading, and every field from
// there on keeps what the caller put there (its cleared value), the three
// text lines included. Text lines longer than their field are cut, and lose
// the carriage returns that end them. A teleport count larger than the
// records present keeps just the records present; zero or negative reads
// none. A path that is not a regular file (a folder) is not opened.
MapReadResult read_map_file(const char *path, MapFields &m);

// Writes m to path, one value per line, each line ending in a line feed,
// through write_file_safely: a failed save never damages an existing map, a
// symbolic link keeps pointing at the map it names, and a replaced map keeps
// its permissions. Returns false if the map could not be written.
bool write_map_file(const char *path, const MapFields &m);
