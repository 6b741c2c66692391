// The simulator's engine: plays a movie headless with the game's own rules
// tick (Mox's update, play_movie_tick, Level::update) and reports the state
// after every tick. moxsim prints it; the tests call it in-process.
//
// Needs Allegro installed (SYSTEM_NONE is enough), the colour depth set and,
// for real strips and images, the game datafiles loaded with the block strip
// frames computed. It resets the player, the movie player, the key array and
// the hooks it uses before each run, so runs can follow one another.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/player/player.h"

struct SimOptions {
    std::string movie_path;
    bool autoscript = false;  // run_autoscript instead of keys mode
    int tick_limit = 0;       // N; 0 = the movie's length + 300
};

// The state reported for one tick (t = -1: after set-up).
struct SimTick {
    int t = -1;
    Player player;                           // a copy at the end of the tick: state, look, statistics
    std::vector<int> samples;                // d_sounds.dat samples, in order
    std::vector<std::array<int, 3>> cells;   // changed solid cells: x, y, code
    int anims = 0;                           // block animations running
};

enum class SimEnd { exit, fell, movie_end, ticks, error };

struct SimResult {
    SimEnd end = SimEnd::error;
    int t = -1;            // the last tick reported
    std::string error;     // set when end is SimEnd::error (nothing was run)
};

// Runs one simulation; on_tick receives each tick's state, the -1 line first.
SimResult run_simulation(const SimOptions &options, const std::function<void(const SimTick &)> &on_tick);

// The output lines: one JSON object each, no trailing newline.
std::string sim_tick_json(const SimTick &tick);
std::string sim_end_json(const SimResult &result);
const char *sim_end_name(SimEnd end);
