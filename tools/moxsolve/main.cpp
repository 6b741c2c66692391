// moxsolve MAP.map [options]: searches a map for the fewest moves to its
// exit with the game's rules, replays the solution through the simulator and
// writes it as a movie; on request it also reports what a level designer
// asks (--ablate, --cheese, --count, --traps). Paths are relative to the
// working directory, as the game's are. moxsolve --help lists the options.
#include <allegro.h>
#include <cerrno>
#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <string>

#include "game/solver/reports.h"
#include "game/solver/solver.h"
#include "tools/movietext/movie_text.h"
#include "tools/moxsolve/report_output.h"
#include "tools/moxsolve/solution_check.h"
#include "tools/moxsolve/writable.h"

namespace {

// Exit statuses.
constexpr int SOLVED = 0, NO_SOLUTION = 1, BAD_COMMAND_LINE = 2, OUT_OF_BUDGET = 3, BAD_MAP = 4, FAILED = 5;

struct Options {
    std::string map_path, out_path, text_path, cheese_movie_path;
    SolveBudget budget;
    bool steps = false, json = false, help = false;
    bool ablate = false, cheese = false, count = false, traps = false;
    long long count_cap = 1000;
    long long seed = 1;
    bool reports() const { return ablate || cheese || count || traps; }
};

const char *const USAGE =
    "usage: moxsolve MAP.map [--out SOLUTION.nmv] [--text SOLUTION.txt] [--steps]\n"
    "                [--budget-states N] [--budget-seconds S] [--exact-only]\n"
    "                [--ablate] [--count] [--count-cap N] [--traps]\n"
    "                [--cheese] [--cheese-movie MOVIE.nmv] [--seed N] [--json]\n"
    "       moxsolve --help\n";

const char *const HELP =
    "Searches MAP.map for the fewest moves to its exit with the game's own rules,\n"
    "replays the solution through the simulator and writes it on request.\n"
    "\n"
    "  --out FILE           write the solution as a movie (.nmv)\n"
    "  --text FILE          write the solution as movie text\n"
    "  --steps              list every move, with the falls and teleports inside it\n"
    "  --budget-states N    give up after N distinct states a search (default 1000000)\n"
    "  --budget-seconds S   give up after S seconds a search (default 60)\n"
    "  --exact-only         skip the quick proof over cells; search every state\n"
    "  --ablate             the fewest moves with each kind of special cell turned\n"
    "                       to tile and to empty, and without the teleports\n"
    "  --count              the number of distinct shortest solutions\n"
    "  --count-cap N        count up to N (default 1000)\n"
    "  --traps              rest states from which the exit cannot be reached, and\n"
    "                       the moves that lead into them\n"
    "  --cheese             careless play: key rhythms and seeded random play\n"
    "  --cheese-movie FILE  write the first careless play that finishes as a movie\n"
    "  --seed N             the first seed of the random plays (default 1)\n"
    "  --json               print one JSON object instead of the text report\n"
    "\n"
    "Exit status: 0 solved, or the reports asked for ran; 1 the exit is\n"
    "unreachable; 2 wrong command line; 3 a budget ran out; 4 the map cannot be\n"
    "used; 5 the solution did not replay or a file could not be written.\n";

int usage()
{
    std::fputs(USAGE, stderr);
    return BAD_COMMAND_LINE;
}

bool parse_count(const char *text, long long &value)
{
    char *end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < 1) return false;
    value = v;
    return true;
}

bool parse_seconds(const char *text, double &value)
{
    char *end = nullptr;
    errno = 0;
    const double v = std::strtod(text, &end);
    if (errno != 0 || end == text || *end != '\0' || !std::isfinite(v) || v <= 0) return false;
    value = v;
    return true;
}

bool parse_options(int argc, char **argv, Options &o)
{
    for (int i = 1; i < argc; i++) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        bool *flag = arg == "--steps"        ? &o.steps
                     : arg == "--json"       ? &o.json
                     : arg == "--ablate"     ? &o.ablate
                     : arg == "--cheese"     ? &o.cheese
                     : arg == "--count"      ? &o.count
                     : arg == "--traps"      ? &o.traps
                     : arg == "--help"       ? &o.help
                                             : nullptr;
        if (flag) {
            *flag = true;
        } else if (arg == "--exact-only") {
            o.budget.cell_proof = false;
        } else if (arg == "--out" && has_value) {
            o.out_path = argv[++i];
        } else if (arg == "--text" && has_value) {
            o.text_path = argv[++i];
        } else if (arg == "--cheese-movie" && has_value) {
            o.cheese_movie_path = argv[++i];
            o.cheese = true;
        } else if (arg == "--budget-states" && has_value) {
            if (!parse_count(argv[++i], o.budget.states)) return false;
        } else if (arg == "--budget-seconds" && has_value) {
            if (!parse_seconds(argv[++i], o.budget.seconds)) return false;
        } else if (arg == "--count-cap" && has_value) {
            if (!parse_count(argv[++i], o.count_cap)) return false;
        } else if (arg == "--seed" && has_value) {
            if (!parse_count(argv[++i], o.seed)) return false;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return false;
        } else if (o.map_path.empty()) {
            o.map_path = arg;
        } else {
            return false;
        }
    }
    return o.help || !o.map_path.empty();
}

// Text lines go to standard output unless a JSON object is printed instead.
bool quiet = false;

void say(const char *format, ...) __attribute__((format(printf, 1, 2)));
void say(const char *format, ...)
{
    if (quiet) return;
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
}

void print_search(const SolveReport &r)
{
    if (r.states == 0 && r.outcome == SolveOutcome::unreachable) {
        say("searched: no state: proved over cells in %.3f s\n", r.seconds);
        return;
    }
    const double rate = r.seconds > 0 ? r.states / r.seconds : 0;
    say("searched: %lld states in %.3f s (%.0f states/s, %.0f bytes a state)\n", r.states, r.seconds, rate,
        r.bytes_per_state);
}

void print_steps(const SolveReport &r)
{
    say("steps:    (Mox's cell after each move)\n");
    say("       start  appears at (%d, %d), %d ticks\n", r.start_pixel_x / 32, r.start_pixel_y / 32, r.start_ticks);
    int n = 1;
    for (const SolutionStep &s : r.steps) {
        say("  %4d  %-10s (%d, %d) facing %s, %d ticks", n++, move_name(s.move), s.cell_x, s.cell_y,
            s.facing == 0 ? "right" : "left", s.ticks);
        for (const MoveEvent &e : s.events) say(", %s", event_text(e).c_str());
        for (const auto &[x, y, code] : s.changes) say(", (%d, %d) %s", x, y, cell_code_name(code).c_str());
        say("\n");
    }
}

bool write_text(const std::string &path, const SolveReport &r, const MovieFields &movie)
{
    std::ofstream out(path, std::ios::binary);
    out << "; A solution of \"" << r.map_name << "\" found by moxsolve: " << r.steps.size() << " moves.\n"
        << "; " << moves_summary(r.steps) << "\n"
        << movie_to_text(movie);
    out.close();
    return static_cast<bool>(out);
}

// Replays, reports and writes a solution. Returns the exit status.
int finish_solved(const Options &o, const SolveReport &r, JsonObject &json)
{
    auto movie = std::make_unique<MovieFields>();
    std::string error;
    if (!solution_movie(r, *movie, error)) {
        std::fprintf(stderr, "moxsolve: %s\n", error.c_str());
        return FAILED;
    }
    const SimResult replay = replay_solution(*movie);
    say("moves:    %zu (%s)\n", r.steps.size(), moves_summary(r.steps).c_str());
    json.add_number("moves", static_cast<double>(r.steps.size()));
    json.add_text("summary", moves_summary(r.steps));
    if (replay.end != SimEnd::exit) {
        print_search(r);
        std::fprintf(stderr, "moxsolve: the solution does not reach the exit when the simulator replays it (%s%s)\n",
                     replay.end == SimEnd::error ? "" : "the replay ended with ",
                     replay.end == SimEnd::error ? replay.error.c_str() : sim_end_name(replay.end));
        return FAILED;
    }
    say("ticks:    %d to the exit (the movie holds %d, Mox appears in the first %d)\n", replay.t + 1,
        movie->movie_length, r.start_ticks);
    json.add_number("ticks", replay.t + 1);
    print_search(r);
    if (o.steps) print_steps(r);
    say("replayed: the simulator reaches \"exit\" in tick %d\n", replay.t);
    if (!o.out_path.empty()) {
        if (!write_movie_file(o.out_path.c_str(), *movie)) {
            std::fprintf(stderr, "moxsolve: cannot write %s\n", o.out_path.c_str());
            return FAILED;
        }
        say("written:  %s\n", o.out_path.c_str());
    }
    if (!o.text_path.empty()) {
        if (!write_text(o.text_path, r, *movie)) {
            std::fprintf(stderr, "moxsolve: cannot write %s\n", o.text_path.c_str());
            return FAILED;
        }
        say("written:  %s\n", o.text_path.c_str());
    }
    return SOLVED;
}

// The answer of the search as the exit status, with its text.
int report_outcome(const Options &o, const SolveReport &r, JsonObject &json)
{
    switch (r.outcome) {
    case SolveOutcome::solved:
        say("exit:     reachable\n");
        json.add_text("exit", "reachable");
        return finish_solved(o, r, json);
    case SolveOutcome::unreachable:
        say("exit:     unreachable: %s\n", r.why_unreachable.c_str());
        json.add_text("exit", "unreachable");
        json.add_text("why", r.why_unreachable);
        print_search(r);
        return NO_SOLUTION;
    case SolveOutcome::out_of_states:
        say("exit:     not found: the budget of %lld states ran out (raise --budget-states)\n", o.budget.states);
        json.add_text("exit", "not found");
        print_search(r);
        return OUT_OF_BUDGET;
    case SolveOutcome::out_of_time:
        say("exit:     not found: the budget of %g s ran out (raise --budget-seconds)\n", o.budget.seconds);
        json.add_text("exit", "not found");
        print_search(r);
        return OUT_OF_BUDGET;
    default:
        print_search(r);
        std::fprintf(stderr, "moxsolve: %s\n", r.error.c_str());
        return FAILED;
    }
}

// Writes the first careless play that finished as a movie of the map.
bool write_cheese_movie(const std::string &path, const SolveReport &r, const CheeseResult &c)
{
    for (const CheesePlay &p : c.plays) {
        if (!p.finished) continue;
        SolveReport play = r;
        play.keys = p.keys;
        auto movie = std::make_unique<MovieFields>();
        std::string error;
        if (!solution_movie(play, *movie, error) || replay_solution(*movie).end != SimEnd::exit ||
            !write_movie_file(path.c_str(), *movie)) {
            std::fprintf(stderr, "moxsolve: cannot write %s%s%s\n", path.c_str(), error.empty() ? "" : ": ",
                         error.c_str());
            return false;
        }
        say("written:  %s (%s)\n", path.c_str(), p.name.c_str());
        return true;
    }
    say("written:  nothing to %s: no careless play finished\n", path.c_str());
    return true;
}

// Runs the reports asked for on the map as solve_map loaded it. Returns the
// exit status.
int run_reports(const Options &o, const SolveReport &r, JsonObject &json)
{
    const Board *loaded = r.loaded.get();
    if (!loaded) return FAILED;
    auto rest = std::make_unique<Board>(*loaded);
    int ticks = 0;
    const bool at_rest = settle(*rest, ticks) == End::rest;
    bool undecided = false;
    if (o.ablate) {
        const AblationResult a = ablate(*loaded, o.budget);
        if (!o.json) print_ablation(a);
        json.add("ablate", ablation_json(a));
        for (const AblationRow &row : a.rows) undecided |= !row.decided;
    }
    if (o.count) {
        CountResult c;
        c.end = SearchEnd::unreachable;
        if (at_rest) c = count_shortest(*rest, o.count_cap, o.budget);
        if (!o.json) print_count(c, o.count_cap);
        json.add("count", count_json(c));
        undecided |= c.end != SearchEnd::found && c.end != SearchEnd::unreachable;
    }
    if (o.traps) {
        TrapResult t;
        t.end = SearchEnd::found;
        if (at_rest) t = find_traps(*rest, o.budget);
        if (!o.json) print_traps(t, 20);
        json.add("traps", traps_json(t));
        undecided |= t.end != SearchEnd::found;
    }
    if (o.cheese) {
        const CheeseResult c = cheese(*loaded, static_cast<unsigned>(o.seed), 10, 5000);
        if (!o.json) print_cheese(c);
        json.add("cheese", cheese_json(c));
        if (!o.cheese_movie_path.empty() && !write_cheese_movie(o.cheese_movie_path, r, c)) return FAILED;
    }
    return undecided ? OUT_OF_BUDGET : SOLVED;
}

} // namespace

int main(int argc, char **argv)
{
    Options o;
    if (!parse_options(argc, argv, o)) return usage();
    if (o.help) {
        std::fputs(USAGE, stdout);
        std::fputs("\n", stdout);
        std::fputs(HELP, stdout);
        return SOLVED;
    }
    for (const std::string *path : {&o.out_path, &o.text_path, &o.cheese_movie_path}) {
        std::string why;
        if (!path->empty() && !can_write_file(*path, why)) {
            std::fprintf(stderr, "moxsolve: cannot write %s: %s\n", path->c_str(), why.c_str());
            return FAILED;
        }
    }
    quiet = o.json;
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "moxsolve: cannot start Allegro\n");
        return FAILED;
    }

    SolveReport r;
    JsonObject json;
    int status = FAILED;
    try {
        r = solve_map(o.map_path, o.budget);
        for (const std::string &w : r.warnings) std::fprintf(stderr, "moxsolve: warning: %s\n", w.c_str());
        if (r.outcome == SolveOutcome::bad_map) {
            std::fprintf(stderr, "moxsolve: %s\n", r.error.c_str());
            return BAD_MAP;
        }
        say("map:      %s (\"%s\")\n", o.map_path.c_str(), r.map_name.c_str());
        json.add_text("map", o.map_path);
        json.add_text("name", r.map_name);
        status = report_outcome(o, r, json);
        json.add_number("states", static_cast<double>(r.states));
        // The reports stand for themselves: their status is theirs once the
        // search itself worked.
        if (o.reports() && status != FAILED) status = run_reports(o, r, json);
    } catch (const std::bad_alloc &) {
        std::fprintf(stderr, "moxsolve: out of memory: lower --budget-states\n");
        return FAILED;
    }
    if (o.json) std::printf("%s\n", json.str().c_str());
    return status;
}
