// Any bytes as a map for the solver, with a budget of a few thousand states:
// it answers (solved, unreachable, out of budget, or a bad map with a
// message) and never crashes, and a solution it finds replays to the exit.
#include <allegro.h>
#include <cerrno>
#include <cstdlib>
#include <memory>

#include "fuzz/input_file.h"
#include "tools/moxsolve/solution_check.h"
#include "game/solver/solver.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    install_allegro(SYSTEM_NONE, &errno, atexit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string path = write_fuzz_file(data, size);
    SolveBudget budget;
    budget.states = 2000;
    budget.seconds = 1e9;  // the state budget alone, so runs repeat
    const SolveReport r = solve_map(path, budget);
    switch (r.outcome) {
    case SolveOutcome::failed: std::abort();
    case SolveOutcome::bad_map:
        if (r.error.empty()) std::abort();
        break;
    case SolveOutcome::solved: {
        auto movie = std::make_unique<MovieFields>();
        std::string error;
        if (solution_movie(r, *movie, error) && replay_solution(*movie).end != SimEnd::exit) std::abort();
        break;
    }
    default: break;
    }
    return 0;
}
