// Replays a solution movie through the simulator's engine, the way moxsim
// plays it, so a solution is only ever reported or written once it has been
// seen to reach the exit.
#pragma once

#include <string>

#include "level/movie_file.h"
#include "tools/moxsim/sim_engine.h"

// Writes the movie to a private temporary file, plays it and removes the file.
// result.end is SimEnd::exit for a good solution; SimEnd::error (with
// result.error) when the movie could not be written or played.
SimResult replay_solution(const MovieFields &movie);
