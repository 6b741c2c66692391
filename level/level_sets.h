// Level sets (.nls files: first map, display name) and walking level chains.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "level/map_file.h"

struct LevelSet {
    char name[TEXT_SIZE] = "";       // line 2 of the file
    char dir[TEXT_SIZE] = "";        // the set file's path up to its last "/"
    char start_map[TEXT_SIZE] = "";  // line 1 of the file
    char set_file[TEXT_SIZE] = "";   // the set file's own name
};

// Found once at start-up, kept for the whole run.
extern std::vector<LevelSet> level_sets;

// Searches every directory below the working directory for *.nls files:
// a directory's subdirectories are searched before its own set files; set
// files in the working directory itself are not found. Links to folders are
// not followed, and folders whose path is too long for a LevelSet's dir are
// not searched. Names are used byte for byte, whatever their encoding.
void build_level_set_list();

enum class LevelSetRead {
    ok,
    not_opened,  // the file could not be opened
    unusable,    // no first map, or a first map name with a directory part
};

// Reads one level set file. A missing second line gives an empty name; lines
// longer than 255 characters are cut.
LevelSetRead read_level_set_file(const char *path, LevelSet &set);

// Writes a level set file (first map, name) through write_file_safely, so a
// failed write leaves no half file and a link stays a link. False on failure.
bool write_level_set_file(const char *path, const char *first_map_name, const char *set_name);

// Makes a listed set current: its file, folder, first map and name. The game
// then enters its first map.
void make_set_current(const LevelSet &set);

// Where a chain walk ended.
enum class ChainEnd {
    end,           // a map whose next map is "end"
    missing_map,   // a map that cannot be opened, a name with a directory part, or none
    loop,          // a map came round a second time
    stopped,       // the visitor asked to stop
};

// Walks the chain from first_map in dir (ending in "/" or empty), calling
// visit(map file name) for each map before it is opened, and after_read (when
// given) once that map has been read; either returns false to stop. A chain
// that comes back to a map it already passed stops with ChainEnd::loop
// instead of running forever. missing is set to the name that failed, when
// the walk ends on a missing map.
ChainEnd walk_chain(const char *dir, const char *first_map_name,
                    const std::function<bool(const char *map_name)> &visit, char *missing = nullptr,
                    size_t missing_cap = 0, const std::function<bool()> &after_read = {});

// The map file names of the chain from first_map in dir, in order; end (when
// given) says where the walk ended.
std::vector<std::string> chain_maps(const char *dir, const char *first_map_name, ChainEnd *end = nullptr);
