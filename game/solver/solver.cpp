/*
 * Takes a map path to a report of its shortest solution, and turns such a report into a movie or a
 * line of text. The map is read into a scratch copy and checked, then loaded into the game's
 * globals, and the search runs on a Board copied from those. The load leaves the folder, file
 * name, start pixels and start cells in the report and the replay adds the keys, so solution_movie
 * can work from the report alone.
 */
#include "game/solver/solver.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>

#include "game/player/bound_keys.h"
#include "game/player/play_map.h"
#include "game/player/player.h"
#include "game/script/movie.h"
#include "game/script/play_state.h"
#include "level/current_set.h"
#include "level/level.h"
#include "level/text_reader.h"

namespace {

// Returns false in every case, so a check can fill in the report and leave load_for_search in one
// statement.
bool fail_map(SolveReport &report, const std::string &error)
{
    report.outcome = SolveOutcome::bad_map;
    report.error = error;
    return false;
}

std::string cell_text(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

bool is_open_cell(int code)
{
    return code == CELL_EMPTY || code == CELL_HORIZONTAL_TUNNEL || code == CELL_VERTICAL_TUNNEL;
}

// Checks that the map can be played and loads it as the game does, with the
// movie start state applied on top. False (the report says why) otherwise.
bool load_for_search(const std::string &path, SolveReport &report)
{
    // The folder keeps its slash: "maps/a.txt" splits into "maps/" and "a.txt", and a path without
    // a slash gets an empty folder.
    const size_t slash = path.find_last_of('/');
    report.folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    report.file_name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (!is_plain_file_name(report.file_name.c_str())) return fail_map(report, "not a map file: " + path);
    if (report.folder.size() >= TEXT_SIZE || report.file_name.size() >= TEXT_SIZE)
        return fail_map(report, "the path is too long for a movie (at most 255 characters a part): " + path);
    // With an error code passed in, is_directory does not throw; a missing path gives false and
    // goes on to read_map_file, whose result is checked below.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return fail_map(report, "a folder, not a map: " + path);

    // The checks work on a scratch copy; reset_play_state and the game's own load come after all
    // of them have passed.
    auto map = std::make_unique<MapFields>();
    map->clear_map(1, 1);
    switch (read_map_file(path.c_str(), *map)) {
    case MapReadResult::not_opened: return fail_map(report, "cannot open the map: " + path);
    case MapReadResult::truncated:
        return fail_map(report, "cannot read the map in full (it ends early or holds something that is not a "
                                "whole number): " + path);
    case MapReadResult::damaged:
        return fail_map(report, "the map is damaged (more teleports than cells): " + path);
    default: break;
    }
    report.map_name = map->name;
    const std::string outside = " lies outside the 20 x 15 grid";
    // Both grid checks must come before the cell codes are looked up, since solid is indexed with
    // these coordinates.
    if (!in_grid(map->exit_x, map->exit_y))
        return fail_map(report, "the exit " + cell_text(map->exit_x, map->exit_y) + outside);
    if (!in_grid(map->start_x, map->start_y))
        return fail_map(report, "the start " + cell_text(map->start_x, map->start_y) + outside);
    const int start_code = map->solid[map->start_x][map->start_y];
    if (!is_open_cell(start_code))
        return fail_map(report, "the start " + cell_text(map->start_x, map->start_y) + " is inside a wall (cell code " +
                                    std::to_string(start_code) + ")");
    const int exit_code = map->solid[map->exit_x][map->exit_y];
    if (!is_open_cell(exit_code))
        report.warnings.push_back("the exit " + cell_text(map->exit_x, map->exit_y) + " is inside a wall (cell code " +
                                  std::to_string(exit_code) + "): Mox reaches it only if that block goes");
    if (report.file_name != map->file_name)
        report.warnings.push_back("the map's file line says \"" + std::string(map->file_name) + "\", not \"" +
                                  report.file_name + "\": a restart would load that file");

    // The order matters: the reset goes first so that it cannot undo the load, and level_dir is
    // set before load_map_for_play, which is handed the file name without its folder.
    reset_play_state();
    copy_text(level_dir, sizeof level_dir, report.folder.c_str());
    load_map_for_play(report.file_name.c_str());

    // The start state a movie of this map stores, applied as playback does.
    auto start = std::make_unique<MovieFields>();
    start->start_pixel_x = map->start_x * TILE_SIZE;
    start->start_pixel_y = map->start_y * TILE_SIZE;
    std::memcpy(start->start_cells, level.solid, sizeof start->start_cells);
    apply_movie_start_state(*start);
    report.start_pixel_x = start->start_pixel_x;
    report.start_pixel_y = start->start_pixel_y;
    // Copied after the start state has been applied, so the movie's cells are those of the level
    // that solve_map copies into its board.
    std::memcpy(report.start_cells, level.solid, sizeof report.start_cells);
    return true;
}

SolveOutcome outcome_of(SearchEnd end)
{
    switch (end) {
    case SearchEnd::found: return SolveOutcome::solved;
    case SearchEnd::unreachable: return SolveOutcome::unreachable;
    case SearchEnd::out_of_states: return SolveOutcome::out_of_states;
    case SearchEnd::out_of_time: return SolveOutcome::out_of_time;
    case SearchEnd::cancelled: return SolveOutcome::cancelled;
    case SearchEnd::failed: break;
    }
    return SolveOutcome::failed;
}

} // namespace

SolveReport solve_map(const std::string &path, const SolveBudget &budget)
{
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - started).count(); };

    SolveReport report;
    if (!load_for_search(path, report)) return report;
    // Works on report by reference, so an early end still hands back what was gathered so far,
    // such as warnings and start_ticks.
    auto finish = [&](SolveOutcome outcome) {
        report.outcome = outcome;
        report.seconds = elapsed();
        return report;
    };

    // From here on the search runs on its own copies of the loaded level and
    // of Mox. He appears, perhaps falls, and comes to rest: the first state.
    auto board = std::make_unique<Board>(Board{player.state(), level});
    const End first = settle(*board, report.start_ticks);
    // The ticks before the first move are played with no key down; each takes a zero here, or the
    // movie would start the first move too early.
    report.keys.assign(static_cast<size_t>(report.start_ticks), 0);
    // Solved without a move: steps stays empty and keys holds just the zeros above.
    if (first == End::exit) return finish(SolveOutcome::solved);
    if (first == End::dead) {
        report.warnings.push_back("Mox never comes to rest after he appears (he falls off the map or is caught in "
                                  "a teleport loop)");
        return finish(SolveOutcome::unreachable);
    }

    const SearchResult found = search_exit(*board, budget);
    report.states = found.states;
    report.expanded = found.expanded;
    report.bytes_per_state = found.bytes_per_state;
    report.error = found.error;
    if (found.end != SearchEnd::found) return finish(outcome_of(found.end));
    if (found.not_fewest)
        report.warnings.push_back("the budget ran out before this solution was shown to have the fewest moves");
    report.outcome = SolveOutcome::solved;
    // search_exit plays on copies of its own, so board is still at the first rest state, where the
    // moves must start.
    const size_t played = play_moves(*board, found.moves, report.steps, &report.keys);
    // If 3 moves play back and the next does not, played is 3 and the error names move 4.
    if (played != found.moves.size()) {
        report.outcome = SolveOutcome::failed;
        report.error = "the solution does not play back the same way (move " + std::to_string(played + 1) + ")";
    }
    report.seconds = elapsed();
    return report;
}

bool solution_movie(const SolveReport &report, MovieFields &out, std::string &error)
{
    // Checked before out is touched, so a refusal leaves the caller's movie as it was. Exactly
    // MOVIE_MAX_TICKS ticks still fit.
    if (report.keys.size() > static_cast<size_t>(MOVIE_MAX_TICKS)) {
        error = "the solution takes " + std::to_string(report.keys.size()) + " ticks, more than a movie holds (" +
                std::to_string(MOVIE_MAX_TICKS) + ")";
        return false;
    }
    out = MovieFields();
    copy_text(out.level_folder, sizeof out.level_folder, report.folder.c_str());
    copy_text(out.map_name, sizeof out.map_name, report.file_name.c_str());
    out.movie_length = static_cast<int>(report.keys.size());
    out.start_pixel_x = report.start_pixel_x;
    out.start_pixel_y = report.start_pixel_y;
    std::memcpy(out.start_cells, report.start_cells, sizeof out.start_cells);
    for (size_t t = 0; t < report.keys.size(); t++) {
        // One byte holds all keys of a tick, while the movie keeps an array per key: HOLD_RIGHT |
        // HOLD_ACTION puts 1 in right_keys[t] and action_keys[t] and 0 in the other three.
        const unsigned k = report.keys[t];
        out.up_keys[t] = (k & HOLD_UP) ? 1 : 0;
        out.down_keys[t] = (k & HOLD_DOWN) ? 1 : 0;
        out.left_keys[t] = (k & HOLD_LEFT) ? 1 : 0;
        out.right_keys[t] = (k & HOLD_RIGHT) ? 1 : 0;
        out.action_keys[t] = (k & HOLD_ACTION) ? 1 : 0;
    }
    return true;
}

std::string moves_summary(const std::vector<SolutionStep> &steps)
{
    std::string out;
    for (size_t i = 0; i < steps.size();) {
        // run starts at 1 for the move at i itself, so i always advances. Four equal moves and
        // then a different one give run 4 with " x4" added, then run 1 with no count.
        size_t run = 1;
        while (i + run < steps.size() && steps[i + run].move == steps[i].move) run++;
        if (!out.empty()) out += ", ";
        out += move_name(steps[i].move);
        if (run > 1) out += " x" + std::to_string(run);
        i += run;
    }
    return out.empty() ? "none" : out;
}

std::string cell_code_name(int code)
{
    switch (code) {
    case CELL_EMPTY: return "empty";
    case CELL_UP_BLOCK: return "Up Block";
    case CELL_STANDING_BLOCK: return "Standing Block";
    case CELL_DOWN_BLOCK: return "Down Block";
    case CELL_CRUMBLING: return "Crumbling Block";
    // Codes without a case above, the two tunnels among them, are reported by number.
    default: return "code " + std::to_string(code);
    }
}
