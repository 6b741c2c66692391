// moxquest's start-up: one ordered list of named steps.
#pragma once

#include <string>

#include "level/screen_options.h"

// What the command line asked of the screen for this run (--scale,
// --window, --fullscreen); read before start-up, applied with the settings.
extern ScreenOptions screen_options;

// Reads the command line's screen options into screen_options, leaving
// --play and --movie (with their files) to read_play_command. A bad option
// ends the program with its usage on stderr and status 2; --help prints it
// and ends with 0.
void read_command_line(int argc, char **argv);

// "usage: moxquest [--play MAP.map [--movie MOVIE.nmv]] [--scale N] [--window | --fullscreen]"
std::string moxquest_usage();

// Every fatal error ends in the one shutdown routine; the one way into a map
// and the hand-over points are filled in before anything can load.
void wire_subsystems();

// The graphics mode at start-up: the settings' mode, else the other one (the
// player is told, and data/settings.txt records the mode in use).
void set_graphics_mode();

// Allegro, the timer, the settings, sound, the graphics mode and the music
// list: everything that needs a display.
void start_system();

// The datafiles and everything made from them, the level, the lists of saved
// games and level sets. Runs headless too (after the colour depth is set).
void start_resources();

// A window whatever the settings say (they are not changed).
extern bool window_required;

// Start-up up to the moment the first screen would show.
void start_game_without_screens();

// Start-up as a whole, up to the moment play begins (the logo and the main
// menu included); the main loop follows.
void start_game();

// The music patches Allegro's software MIDI player uses. Allegro looks for
// them only beside the program, in $ALLEGRO or the home folder, so the game
// names the file in data/ itself.
constexpr const char *PATCHES_CONFIG = "[sound]\npatches = data/patches.dat\n";
