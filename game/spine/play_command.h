// moxquest --play MAP.map [--movie MOVIE.nmv]: one map in a window, with no
// logo and no menu, for a designer trying a map (the editor's test-play) or
// watching a solution. ESC or reaching the exit ends the program with status
// 0; no game is saved and the settings file is only read.
#pragma once

#include <string>

struct PlayCommand {
    std::string map;    // empty: the game as usual
    std::string movie;  // empty: the player plays the map
};

// Takes --play and --movie from the command line and leaves every other
// argument to its own reader. False, with a message in error, for a flag
// without its file, a flag given twice, or --movie without --play.
bool read_play_command(int argc, const char *const *argv, PlayCommand &command, std::string &error);

// Splits a map path into the folder the game looks maps up in (ending in
// "/", or empty for the working folder) and the map's file name. False when
// either part does not fit the game's text fields or the name is no file name.
bool split_map_path(const std::string &path, std::string &folder, std::string &name);

// Reads the map (and the movie, into the game's one movie) before anything
// starts: false with a message in error when one cannot be used.
bool load_play_files(const PlayCommand &command, std::string &error);

// The screens play hands over to, for one map: ESC and the level's end quit,
// the save key does nothing.
void use_single_map_screens();

// Start-up without the logo and the menu, in a window, then into the map
// (and the movie from its first tick); the main loop follows. The files
// were loaded by load_play_files.
void start_single_map(const PlayCommand &command);
