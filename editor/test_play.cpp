/*
 * Runs the game and the solver as child programs on copies of the edited map and turns their
 * endings into text for the status line. What is known about them lives in one static record,
 * where a process id of 0 means that the child is not running. The actions write a copy, start a
 * child and return; the poll later notices its end and, for the solver, reads the captured output
 * into a verdict. Verdict and movie are tied to a snapshot of the map and are withheld while the
 * edited map differs from it.
 */
#include "editor/test_play.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/types.h>
#include <unistd.h>

#include "editor/child_program.h"
#include "editor/editor_map.h"
#include "editor/map_history.h"
#include "level/map_file.h"

namespace {

constexpr const char *GAME = "moxquest";
constexpr const char *SOLVER = "moxsolve";
constexpr const char *PLAY_MAP = "play.map";
constexpr const char *SOLVE_MAP = "solve.map";
constexpr const char *SOLUTION = "solution.nmv";
constexpr const char *SOLVER_OUTPUT = "solve.txt";
constexpr const char *SOLVER_SECONDS = "30";
// Counted down once per poll_test_play call, so a notice lasts for 240 calls.
constexpr int NOTICE_TICKS = 4 * 60;
// The game stops on SIGTERM within a tick; the solver has nothing to keep.
constexpr int GAME_GRACE_MS = 2000;
constexpr int SOLVER_GRACE_MS = 0;
// The game keeps map folders in fields of this size, the "/" included.
constexpr size_t MAX_FOLDER = TEXT_SIZE - 32;

struct TestPlay {
    std::string folder;  // the temporary folder, made on first use
    pid_t game = 0;
    pid_t solver = 0;
    MapFields solved;        // the map the solver ran, or runs, on
    std::string verdict;     // about `solved`; empty while none
    bool solution = false;   // SOLUTION holds a movie of `solved`
    std::string notice;      // the last action's outcome, shown for a while
    int notice_ticks = 0;
};

TestPlay state;

// An empty text takes the current notice away, which lets test_play_status fall through to its
// later choices.
void tell(const std::string &text)
{
    state.notice = text;
    state.notice_ticks = NOTICE_TICKS;
}

// An absolute path, so the copy and the movie's map are the same file
// whatever folder a child runs in.
bool make_folder()
{
    if (!state.folder.empty()) return true;
    const char *tmp = std::getenv("TMPDIR");
    // A relative or overlong TMPDIR is passed over for /tmp. The suffix added below has 15
    // characters and the closing "/" one more, so the 20 held back keep the folder within
    // MAX_FOLDER.
    std::string base = tmp && tmp[0] == '/' && std::strlen(tmp) < MAX_FOLDER - 20 ? tmp : "/tmp";
    std::string pattern = base + "/moxedit-XXXXXX";
    // mkdtemp replaces the X's in place, hence the writable buffer. The folder is recorded only on
    // success, so after a failure the next call tries again.
    if (!mkdtemp(&pattern[0])) return false;
    state.folder = pattern;
    return true;
}

std::string in_folder(const char *name) { return state.folder + "/" + name; }

// The copy names itself by its own file name, so a restart in the game
// loads it again.
bool write_copy(const char *name)
{
    if (!make_folder()) return false;
    // The new file name goes into a duplicate, leaving the name in editor_map as it was.
    MapFields copy = editor_map;
    std::snprintf(copy.file_name, sizeof copy.file_name, "%s", name);
    return write_map_file(in_folder(name).c_str(), copy);
}

bool start_game(const std::vector<std::string> &args)
{
    if (state.game) {
        tell("The game is already running");
        return false;
    }
    const std::string game = find_program(GAME);
    if (game.empty()) {
        tell("moxquest was not found");
        return false;
    }
    state.game = start_program(game, args);
    // On success the empty text clears an older notice that would otherwise hide "Playing the map
    // in the game".
    tell(state.game ? "" : "Could not start moxquest");
    return state.game != 0;
}

// A file that cannot be opened gives an empty string, which solution_moves then reports as -1.
std::string read_file(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The number after "moves:" at the start of a line, or -1.
int solution_moves(const std::string &output)
{
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.compare(0, 6, "moves:") != 0) continue;
        char *end = nullptr;
        const long n = std::strtol(line.c_str() + 6, &end, 10);
        // Without digits strtol leaves end where it started, and the line is passed over. The
        // upper bound also rejects overflowed values and keeps the cast within int: "moves: 18"
        // gives 18, "moves: x" is skipped and the search goes on.
        if (end != line.c_str() + 6 && n >= 0 && n < 1000000) return static_cast<int>(n);
    }
    return -1;
}

// The first line that says what is wrong with the map, without the
// program's name.
std::string first_message(const std::string &output)
{
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        if (line.compare(0, 10, "moxsolve: ") == 0) line.erase(0, 10);
        return line;
    }
    return "";
}

void solver_ended(int status)
{
    state.solver = 0;
    const std::string output = read_file(in_folder(SOLVER_OUTPUT));
    state.verdict = solver_verdict(status, output);
    // The same two conditions under which solver_verdict says "Solvable", so a movie is offered
    // only together with that verdict.
    state.solution = status == 0 && solution_moves(output) >= 0;
    std::printf("moxedit: %s\n", state.verdict.c_str());
    std::fflush(stdout);
}

// A normal end with status 0 leaves the notice alone; a positive status is quoted, a negative one
// counts as stopped.
void game_ended(int status)
{
    state.game = 0;
    if (status != 0) tell(status > 0 ? "The game ended with status " + std::to_string(status) : "The game was stopped");
}

} // namespace

std::string solver_verdict(int status, const std::string &output)
{
    switch (status) {
    case 0: {
        const int moves = solution_moves(output);
        if (moves < 0) return "The solver's answer could not be read";
        return "Solvable in " + std::to_string(moves) + (moves == 1 ? " move" : " moves");
    }
    case 1: return "No way to the exit";
    case 3: return "Not decided";
    case 4: {
        // Only this status quotes the solver's own words, falling back to a fixed sentence when it
        // printed none.
        const std::string why = first_message(output);
        return why.empty() ? "The solver cannot use this map" : "Cannot solve: " + why;
    }
    default:
        if (status < 0) return "The solver was stopped";
        return "The solver failed (status " + std::to_string(status) + ")";
    }
}

void test_play_map()
{
    // start_game checks this too, but only after write_copy would have replaced the map file the
    // running game was started on.
    if (state.game) {
        tell("The game is already running");
        return;
    }
    if (!write_copy(PLAY_MAP)) {
        tell("Could not write a copy of the map");
        return;
    }
    start_game({"--play", in_folder(PLAY_MAP)});
}

void solve_map()
{
    // An earlier solver uses the same file names, so it has to end before the copy, movie and
    // output are written anew.
    if (state.solver) end_child(state.solver, SOLVER_GRACE_MS);
    state.solver = 0;
    // The old result is dropped before the first early return, so a failed start cannot leave it
    // on show.
    state.verdict.clear();
    state.solution = false;
    tell("");
    const std::string solver = find_program(SOLVER);
    if (solver.empty()) {
        tell("moxsolve was not found");
        return;
    }
    if (!write_copy(SOLVE_MAP)) {
        tell("Could not write a copy of the map");
        return;
    }
    // Taken together with the copy: later edits change editor_map but not this snapshot, and
    // same_map compares the two.
    state.solved = editor_map;
    // A movie left from an earlier run must not pass for the result of this one.
    unlink(in_folder(SOLUTION).c_str());
    state.solver = start_program(solver,
                                 {in_folder(SOLVE_MAP), "--out", in_folder(SOLUTION), "--budget-seconds", SOLVER_SECONDS},
                                 in_folder(SOLVER_OUTPUT));
    if (!state.solver) tell("Could not start moxsolve");
}

void watch_solution()
{
    if (state.solver || !state.solution || !same_map(state.solved, editor_map)) {
        tell(state.solver ? "Still solving: no solution yet" : "No solution for the map as it stands: press F6");
        return;
    }
    // Plays the copy the solver worked on, which is the map the movie belongs to.
    start_game({"--play", in_folder(SOLVE_MAP), "--movie", in_folder(SOLUTION)});
}

void poll_test_play()
{
    int status;
    if (state.solver && child_ended(state.solver, status)) solver_ended(status);
    if (state.game && child_ended(state.game, status)) game_ended(status);
    // Runs after the children are looked at, so a notice set in this call already loses its first
    // tick here, going from 240 to 239.
    if (state.notice_ticks > 0 && --state.notice_ticks == 0) state.notice.clear();
}

std::string test_play_status()
{
    if (state.solver) return "Solving the map...";
    if (!state.notice.empty()) return state.notice;
    if (state.game) return "Playing the map in the game";
    // A verdict is hidden rather than erased when the map differs, so it shows again if the map
    // matches once more.
    if (!state.verdict.empty() && same_map(state.solved, editor_map)) return state.verdict;
    return "";
}

void end_test_play()
{
    end_child(state.solver, SOLVER_GRACE_MS);
    end_child(state.game, GAME_GRACE_MS);
    state.solver = state.game = 0;
    if (state.folder.empty()) return;
    // rmdir removes only an empty folder, so each file name used in it has to be in this list.
    for (const char *name : {PLAY_MAP, SOLVE_MAP, SOLUTION, SOLVER_OUTPUT}) unlink(in_folder(name).c_str());
    rmdir(state.folder.c_str());
    state.folder.clear();
}
