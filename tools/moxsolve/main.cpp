// moxsolve MAP.map [--out SOLUTION.nmv] [--text SOLUTION.txt] [--steps]
//                  [--budget-states N] [--budget-seconds S]
// Searches a map for the fewest moves to its exit with the game's rules,
// replays the solution through the simulator and writes it as a movie.
// Paths are relative to the working directory, as the game's are.
#include <allegro.h>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <string>

#include "tools/moxsolve/solution_check.h"
#include "game/solver/solver.h"
#include "tools/movietext/movie_text.h"

namespace {

// Exit statuses.
constexpr int SOLVED = 0, NO_SOLUTION = 1, BAD_COMMAND_LINE = 2, OUT_OF_BUDGET = 3, BAD_MAP = 4, FAILED = 5;

// An empty path means the option was not given. budget keeps the defaults of SolveBudget until an
// option replaces them.
struct Options {
    std::string map_path, out_path, text_path;
    SolveBudget budget;
    bool steps = false;
};

int usage()
{
    std::fprintf(stderr,
                 "usage: moxsolve MAP.map [--out SOLUTION.nmv] [--text SOLUTION.txt] [--steps]\n"
                 "                [--budget-states N] [--budget-seconds S]\n");
    return BAD_COMMAND_LINE;
}

// Takes a whole decimal number of at least 1. value changes only on success.
bool parse_states(const char *text, long long &value)
{
    char *end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an older error would
    // look like one from this text.
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    // An empty text leaves end at its start and "500k" leaves it at the k: both are refused, as
    // are 0 and numbers too large for long long.
    if (errno != 0 || end == text || *end != '\0' || v < 1) return false;
    value = v;
    return true;
}

bool parse_seconds(const char *text, double &value)
{
    char *end = nullptr;
    errno = 0;
    const double v = std::strtod(text, &end);
    // strtod accepts "inf" and "nan" without setting errno, and v <= 0 is false for NaN. The
    // solver's elapsed time would never exceed either value, so the time budget could not end the
    // search.
    if (errno != 0 || end == text || *end != '\0' || !std::isfinite(v) || v <= 0) return false;
    value = v;
    return true;
}

// Reads options and the map path in any order. ++i steps over a value so that the loop does not
// take it for an argument of its own; a repeated option keeps the last value.
bool parse_options(int argc, char **argv, Options &o)
{
    for (int i = 1; i < argc; i++) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--out" && has_value) {
            o.out_path = argv[++i];
        } else if (arg == "--text" && has_value) {
            o.text_path = argv[++i];
        } else if (arg == "--steps") {
            o.steps = true;
        } else if (arg == "--budget-states" && has_value) {
            if (!parse_states(argv[++i], o.budget.states)) return false;
        } else if (arg == "--budget-seconds" && has_value) {
            if (!parse_seconds(argv[++i], o.budget.seconds)) return false;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // Also catches an option that needs a value but stands last, such as a closing --out,
            // since has_value is false there. A lone "-" is one character long and counts as a map
            // path.
            return false;
        } else if (o.map_path.empty()) {
            o.map_path = arg;
        } else {
            return false;
        }
    }
    return !o.map_path.empty();
}

void print_search(const SolveReport &r)
{
    // A search too short for the clock gives 0 states/s instead of a division by zero.
    const double rate = r.seconds > 0 ? r.states / r.seconds : 0;
    std::printf("searched: %lld states in %.3f s (%.0f states/s)\n", r.states, r.seconds, rate);
}

void print_steps(const SolveReport &r)
{
    std::printf("steps:    (Mox's cell after each move)\n");
    // 32 pixels make a cell, so a start at pixel 96 is printed as cell 3.
    std::printf("       start  appears at (%d, %d), %d ticks\n", r.start_pixel_x / 32, r.start_pixel_y / 32,
                r.start_ticks);
    int n = 1;
    for (const SolutionStep &s : r.steps) {
        std::printf("  %4d  %-10s (%d, %d) facing %s, %d ticks", n++, move_name(s.move), s.cell_x, s.cell_y,
                    s.facing == 0 ? "right" : "left", s.ticks);
        for (const auto &[x, y, code] : s.changes) std::printf(", (%d, %d) %s", x, y, cell_code_name(code).c_str());
        std::printf("\n");
    }
}

bool write_text(const std::string &path, const SolveReport &r, const MovieFields &movie)
{
    std::ofstream out(path, std::ios::binary);
    out << "; A solution of \"" << r.map_name << "\" found by moxsolve: " << r.steps.size() << " moves.\n"
        << "; " << moves_summary(r.steps) << "\n"
        << movie_to_text(movie);
    // Closing flushes the buffer, so a write that fails at the end still sets the stream's error
    // state before it is tested. A file that did not open fails the same test.
    out.close();
    return static_cast<bool>(out);
}

// Replays, reports and writes a solution. Returns the exit status.
int finish_solved(const Options &o, const SolveReport &r)
{
    auto movie = std::make_unique<MovieFields>();
    std::string error;
    if (!solution_movie(r, *movie, error)) {
        std::fprintf(stderr, "moxsolve: %s\n", error.c_str());
        return FAILED;
    }
    // Replays the same MovieFields that is written below, so the files hold the keys that were
    // tested.
    const SimResult replay = replay_solution(*movie);
    std::printf("moves:    %zu (%s)\n", r.steps.size(), moves_summary(r.steps).c_str());
    if (replay.end != SimEnd::exit) {
        print_search(r);
        // An error brings its own message; any other end is given by name.
        std::fprintf(stderr, "moxsolve: the solution does not reach the exit when the simulator replays it (%s%s)\n",
                     replay.end == SimEnd::error ? "" : "the replay ended with ",
                     replay.end == SimEnd::error ? replay.error.c_str() : sim_end_name(replay.end));
        return FAILED;
    }
    // replay.t counts from 0, so an exit in tick 99 took 100 ticks. The movie's length includes
    // the start ticks, in which no key is down.
    std::printf("ticks:    %d to the exit (the movie holds %d, Mox appears in the first %d)\n", replay.t + 1,
                movie->movie_length, r.start_ticks);
    print_search(r);
    if (o.steps) print_steps(r);
    std::printf("replayed: the simulator reaches \"exit\" in tick %d\n", replay.t);
    if (!o.out_path.empty()) {
        if (!write_movie_file(o.out_path.c_str(), *movie)) {
            std::fprintf(stderr, "moxsolve: cannot write %s\n", o.out_path.c_str());
            return FAILED;
        }
        std::printf("written:  %s\n", o.out_path.c_str());
    }
    if (!o.text_path.empty()) {
        if (!write_text(o.text_path, r, *movie)) {
            std::fprintf(stderr, "moxsolve: cannot write %s\n", o.text_path.c_str());
            return FAILED;
        }
        std::printf("written:  %s\n", o.text_path.c_str());
    }
    return SOLVED;
}

} // namespace

int main(int argc, char **argv)
{
    Options o;
    if (!parse_options(argc, argv, o)) return usage();
    // SYSTEM_NONE starts Allegro without a window or input driver, and atexit registers its
    // shutdown, so the returns below need no cleanup call.
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "moxsolve: cannot start Allegro\n");
        return FAILED;
    }

    SolveReport r;
    try {
        // The solver stores each rest state it finds, so memory grows with the state budget; that
        // is why the message below names that option.
        r = solve_map(o.map_path, o.budget);
    } catch (const std::bad_alloc &) {
        std::fprintf(stderr, "moxsolve: out of memory: lower --budget-states\n");
        return FAILED;
    }
    for (const std::string &w : r.warnings) std::fprintf(stderr, "moxsolve: warning: %s\n", w.c_str());
    // A bad map ends here, before the report lines, as its name may not have been read yet.
    if (r.outcome == SolveOutcome::bad_map) {
        std::fprintf(stderr, "moxsolve: %s\n", r.error.c_str());
        return BAD_MAP;
    }
    std::printf("map:      %s (\"%s\")\n", o.map_path.c_str(), r.map_name.c_str());
    switch (r.outcome) {
    case SolveOutcome::solved:
        std::printf("exit:     reachable\n");
        return finish_solved(o, r);
    case SolveOutcome::unreachable:
        std::printf("exit:     unreachable: every state Mox can reach was searched\n");
        print_search(r);
        return NO_SOLUTION;
    case SolveOutcome::out_of_states:
        std::printf("exit:     not found: the budget of %lld states ran out (raise --budget-states)\n",
                    o.budget.states);
        print_search(r);
        return OUT_OF_BUDGET;
    case SolveOutcome::out_of_time:
        std::printf("exit:     not found: the budget of %g s ran out (raise --budget-seconds)\n", o.budget.seconds);
        print_search(r);
        return OUT_OF_BUDGET;
    default:
        print_search(r);
        std::fprintf(stderr, "moxsolve: %s\n", r.error.c_str());
        return FAILED;
    }
}
