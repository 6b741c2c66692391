// The level solver: the fewest moves from a map's start to its exit, found
// by search_exit (game/solver/search.h) through the game's own rules tick,
// so the fewest moves it finds are the fewest a player needs with these
// moves.
//
// Needs no datafiles and no display. Loading the map goes the game's way, on
// its globals (reset_play_state, level_dir, level, player), so one
// solve_map runs at a time; the search itself writes no global. For a state
// in play, use solve_from_rest (game/solver/rest_solve.h).
#pragma once

#include <string>
#include <vector>

#include "game/solver/search.h"
#include "level/movie_file.h"

using SolveBudget = SearchLimits;

enum class SolveOutcome {
    solved,
    unreachable,    // every rest state Mox can reach was searched
    out_of_states,  // the state budget ran out first
    out_of_time,    // the time budget ran out first
    bad_map,        // the map cannot be used; see error
    failed,         // the rules did something the solver cannot follow; see error
    cancelled,      // the caller's flag stopped the search
};

struct SolveReport {
    SolveOutcome outcome = SolveOutcome::failed;
    std::string error;                 // for bad_map and failed
    std::vector<std::string> warnings; // things a level designer should know
    std::string map_name;              // the map's own name line
    std::string folder, file_name;     // the movie's first two lines
    long long states = 0;              // distinct rest states found
    long long expanded = 0;            // states whose moves were all tried
    double bytes_per_state = 0;        // what the visited set cost a state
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
