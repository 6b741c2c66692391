// The command-line options both programs take for their screen, for one run
// only (they never change a settings file):
//   --scale N      show the picture N times its size (1..MAX_SCALE)
//   --window       run in a window
//   --fullscreen   run full screen
#pragma once

#include <string>

constexpr int MAX_SCALE = 8;

struct ScreenOptions {
    int scale = 0;      // 0: the largest factor that fits the desktop
    int windowed = -1;  // -1: as the settings say; 0 full screen; 1 window
    bool help = false;  // --help: print the usage and end
};

// Reads argv[first..argc-1]. False for anything it does not know, a missing
// or bad factor, or both --window and --fullscreen; `error` then says what.
bool read_screen_options(int argc, const char *const *argv, int first, ScreenOptions &options, std::string &error);

// The usage line for a program, e.g. "usage: moxquest [--scale N] [--window | --fullscreen]".
std::string screen_options_usage(const char *program, const char *leading = "");
