/*
 * Starts the game straight on one map named on the command line, with a movie if one is given. The
 * flags are read first, then the files are checked while an error can still be printed, and only
 * then is the game started. The check keeps nothing of the map, which enter_map loads again, but
 * the movie it reads stays in the global movie for the playback.
 */
#include "game/spine/play_command.h"

#include <cstdio>
#include <cstring>

#include "game/core/map_entry.h"
#include "game/script/movie.h"
#include "game/spine/play_screens.h"
#include "game/spine/shutdown.h"
#include "game/spine/startup.h"
#include "level/current_set.h"
#include "level/level.h"
#include "level/map_file.h"
#include "level/stop_signals.h"
#include "level/text_reader.h"

namespace {

// The flag's value, or false when it is missing or the flag came before.
bool take_value(const char *flag, int &i, int argc, const char *const *argv, std::string &value,
                std::string &error)
{
    // An empty value stands for a flag not yet seen, which is why an empty argument is refused
    // below.
    if (!value.empty()) {
        error = std::string(flag) + " is given twice";
        return false;
    }
    if (i + 1 >= argc || argv[i + 1][0] == '\0') {
        error = std::string(flag) + " needs a file";
        return false;
    }
    // Steps over the value, so the caller's loop does not read it as a flag.
    value = argv[++i];
    return true;
}

void do_nothing() {}

} // namespace

bool read_play_command(int argc, const char *const *argv, PlayCommand &command, std::string &error)
{
    command = PlayCommand{};
    // Other arguments are passed over without an error; main hands the same list to
    // read_command_line.
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--play") == 0) {
            if (!take_value("--play", i, argc, argv, command.map, error)) return false;
        } else if (std::strcmp(argv[i], "--movie") == 0) {
            if (!take_value("--movie", i, argc, argv, command.movie, error)) return false;
        }
    }
    // Tested after the loop, so the two flags may come in either order.
    if (!command.movie.empty() && command.map.empty()) {
        error = "--movie plays only with --play MAP.map";
        return false;
    }
    return true;
}

// The folder keeps its slash: "maps/a.map" gives "maps/" and "a.map", and a bare "a.map" gives an
// empty folder.
bool split_map_path(const std::string &path, std::string &folder, std::string &name)
{
    const size_t slash = path.rfind('/');
    folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Strictly less, which leaves room for the terminating zero in TEXT_SIZE characters.
    return folder.size() < TEXT_SIZE && name.size() < TEXT_SIZE && is_plain_file_name(name.c_str());
}

bool load_play_files(const PlayCommand &command, std::string &error)
{
    std::string folder, name;
    if (!split_map_path(command.map, folder, name)) {
        error = "cannot play " + command.map + ": not a map file name the game can use";
        return false;
    }
    MapFields map;
    switch (read_map_file(command.map.c_str(), map)) {
    case MapReadResult::not_opened: error = "cannot read the map " + command.map; return false;
    case MapReadResult::damaged: error = "the map " + command.map + " is damaged"; return false;
    default: break;
    }
    if (name != map.file_name)
        std::fprintf(stderr, "moxquest: warning: the map names itself \"%s\": a restart loads that file\n",
                     map.file_name);
    if (command.movie.empty()) return true;
    if (read_movie_file(command.movie.c_str(), movie) == MovieReadResult::not_opened) {
        error = "cannot read the movie " + command.movie;
        return false;
    }
    return true;
}

// With no menu to return to, ESC and the end of the level both quit, and the save key does
// nothing.
void use_single_map_screens()
{
    play_screens.main_menu = quit_game;
    play_screens.stats_screen = quit_game;
    play_screens.ending = quit_game;
    play_screens.save_menu = do_nothing;
}

void start_single_map(const PlayCommand &command)
{
    use_single_map_screens();
    window_required = true;
    start_game_without_screens();

    std::string folder, name;
    // The result is not tested: load_play_files has to have accepted this path before.
    split_map_path(command.map, folder, name);
    // The name passed on has no folder, so the folder is set before the map is entered.
    copy_text(level_dir, sizeof level_dir, folder.c_str());
    enter_map(MapEntry::level_set, name.c_str());
    // Loaded by the name given, not by the one the map's file line holds.
    copy_text(level.file_name, sizeof level.file_name, name.c_str());
    if (command.movie.empty()) return;
    // The movie plays on the map named here, whatever map it names itself.
    copy_text(movie.level_folder, sizeof movie.level_folder, level_dir);
    copy_text(movie.map_name, sizeof movie.map_name, level.file_name);
    // Has to follow enter_map, which stops a movie when a map is entered as a level set.
    start_movie_playback();
}
