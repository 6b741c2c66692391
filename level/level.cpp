/*
 * Empties, loads and restarts the one shared level. Loading clears the old state, reads the map
 * file, then tells the rest of the program through hooks to place the player and start the
 * appearance; restarting is a load of the level's own file.
 */
#include "level/level.h"

#include <cstring>
#include <string>

#include "level/current_set.h"
#include "level/fatal.h"

void no_player_step() {}
void no_player_to_place(int, int) {}

LevelHooks level_hooks;
Level level;

bool is_plain_file_name(const char *name)
{
    if (name[0] == '\0' || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
    // Both slash kinds are refused, so a name cannot lead out of the level folder.
    return std::strpbrk(name, "/\\") == nullptr;
}

void Level::clear()
{
    clear_map(1, 1);
    scroll_offset = 0;
    exit_frame = 0;
    exit_ticks = 0;
    restart_pending = 0;
    restart_latch = 0;
    block_animations.clear();
    level_hooks.reset_stance();
}

void Level::load(const char *map_name)
{
    // Built first: map_name may be one of the fields the read overwrites.
    const std::string path = std::string(level_dir) + map_name;
    const bool plain = is_plain_file_name(map_name);

    clear();
    const MapReadResult read = plain ? read_map_file(path.c_str(), *this) : MapReadResult::not_opened;
    if (read == MapReadResult::not_opened) fatal_error("Could Not load map!\n%s", path.c_str());
    if (read == MapReadResult::damaged) fatal_error("Could Not load map!\n%s\nThe map is damaged.", path.c_str());

    level_hooks.place_player(start_x * TILE_SIZE, start_y * TILE_SIZE);
    // The file gives the exit in cells; cell 3 becomes pixel 96, the unit exit_at_pixel compares
    // in.
    exit_x *= TILE_SIZE;
    exit_y *= TILE_SIZE;
    level_hooks.drop_ticks();
    level_hooks.start_appear();
}

void Level::restart()
{
    const int kept_offset = scroll_offset;
    char own_name[TEXT_SIZE];
    std::memcpy(own_name, file_name, sizeof own_name);
    load(own_name);
    // Loading sets the scroll to 0, so the kept value goes back afterwards.
    scroll_offset = kept_offset;
    level_hooks.drop_ticks();
    level_hooks.after_restart();
}
