// The level solver: an A* search over the states in which Mox is
// at rest, driven through the game's own rules tick (rules_tick), so the
// fewest moves it finds are the fewest a player needs with these moves.
//
// A move is a short sequence of key states, one per tick, followed by ticks
// with no key down until Mox is at rest again: a fall, a rise, a teleport or
// a crumbling block all finish inside the move that set them off. At rest
// means a tick with no key down changes nothing the rules read (Mox's state
// and the solid layer) and nothing is under way. Every rest state must then
// match the first one in all but its place fields (MOX_FIELDS); the visited
// set is keyed by exactly those and the solid layer.
//
// The search ticks its own copies of Mox and the level, with no effects and
// no hooks: no sounds, animations or statistics, and no movie, music check
// or Level::update, which only advance what is drawn. The simulator's replay
// of a solution runs the whole tick.
//
// Needs no datafiles and no display. Loading the map goes the game's way, on
// its globals (reset_play_state, level_dir, level, player), so one search
// starts at a time; the search itself writes no global.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "level/movie_file.h"

enum class Move : uint8_t {
    right,      // walk one cell right (turning first takes the key held 8 ticks)
    left,       // walk one cell left
    act_ahead,  // action: build or destroy a Standing Block ahead
    act_below,  // down + action: build or destroy a Down Block ahead, below
    act_above,  // up + action: build an Up Block under him or destroy the one he stands on
    turn,       // the other direction key for one tick: turns without a step
};
constexpr int MOVE_COUNT = 6;
const char *move_name(Move move);

struct SolveBudget {
    long long states = 1000000;  // distinct rest states found
    double seconds = 60.0;
};

enum class SolveOutcome {
    solved,
    unreachable,    // every rest state Mox can reach was searched
    out_of_states,  // the state budget ran out first
    out_of_time,    // the time budget ran out first
    bad_map,        // the map cannot be used; see error
    failed,         // the rules did something the solver cannot follow; see error
};

// Key bits of one tick, in the movie's order.
constexpr unsigned HOLD_UP = 1, HOLD_DOWN = 2, HOLD_LEFT = 4, HOLD_RIGHT = 8, HOLD_ACTION = 16;

// One move of a solution as it was played: its key states and where it left
// Mox (in cells; the exit for the last move).
struct SolutionStep {
    Move move = Move::right;
    int ticks = 0;       // ticks this move takes in the movie
    int cell_x = 0, cell_y = 0;
    int facing = 0;
    std::vector<std::array<int, 3>> changes;  // solid cells the move changed: x, y, new code
};

struct SolveReport {
    SolveOutcome outcome = SolveOutcome::failed;
    std::string error;                 // for bad_map and failed
    std::vector<std::string> warnings; // things a level designer should know
    std::string map_name;              // the map's own name line
    std::string folder, file_name;     // the movie's first two lines
    long long states = 0;              // distinct rest states found
    long long expanded = 0;            // states whose moves were all tried
    double seconds = 0.0;
    int start_ticks = 0;               // ticks before the first move (Mox appears)
    int start_pixel_x = 0, start_pixel_y = 0;
    Layer start_cells = {};            // the solid layer as the map load left it
    std::vector<SolutionStep> steps;   // the solution, when solved
    std::vector<uint8_t> keys;         // the solution's key bits, one per tick
};

// Searches the map at path for a way to its exit.
SolveReport solve_map(const std::string &path, const SolveBudget &budget);

// The solution as a movie: the map's folder and name, Mox at the map's start
// as the map load puts him, the solid layer as the map holds it, then the
// keys. Only valid for a solved report. False (with error) if the solution
// is longer than a movie holds.
bool solution_movie(const SolveReport &report, MovieFields &out, std::string &error);

// The moves in short: runs of a move joined ("right x4, act below, ...").
std::string moves_summary(const std::vector<SolutionStep> &steps);

// What a cell code is called in the solver's reports ("Up Block", "empty").
std::string cell_code_name(int code);
