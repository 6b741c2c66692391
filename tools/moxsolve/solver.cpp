#include "tools/moxsolve/solver.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <queue>

#include "game/player/bound_keys.h"
#include "game/player/play_map.h"
#include "game/player/player.h"
#include "game/player/rules_tick.h"
#include "game/script/movie.h"
#include "game/script/play_state.h"
#include "level/current_set.h"
#include "level/level.h"
#include "level/text_reader.h"

namespace {

// A fall from the top of the map takes 240 ticks and a teleport 84; a move
// that has not come to rest after this many is a teleport loop or worse.
constexpr int SETTLE_LIMIT = 3000;

// The state key: Mox's place fields (AtRest::place in MOX_FIELDS) at 16 bits
// each, four to a word, then the solid layer at 3 bits a cell, each cell
// stored as "as the map loaded it" or one of the codes the rules write.
constexpr int PLACE_WORDS = 2;
constexpr int PLACES_PER_WORD = 4;
constexpr int CELLS_PER_WORD = 21;
constexpr int CELL_WORDS = (MAP_CELLS + CELLS_PER_WORD - 1) / CELLS_PER_WORD;
constexpr int KEY_WORDS = PLACE_WORDS + CELL_WORDS;
constexpr int WRITTEN_CODES[] = {0, CELL_EMPTY, CELL_UP_BLOCK, CELL_STANDING_BLOCK, CELL_DOWN_BLOCK, CELL_CRUMBLING};

constexpr int place_field_count()
{
    int n = 0;
    for (const MoxField &f : MOX_FIELDS) n += f.at_rest == AtRest::place;
    return n;
}
static_assert(place_field_count() <= PLACE_WORDS * PLACES_PER_WORD, "the state key holds every place field");

int *flat(Layer &layer) { return &layer[0][0]; }
const int *flat(const Layer &layer) { return &layer[0][0]; }

// The search's own copies of what the rules tick reads and writes: the
// game's globals are never touched while it runs.
struct Board {
    MoxState mox;
    Level level;
};

HeldKeys held_from(unsigned bits)
{
    HeldKeys keys;
    keys.up = bits & HOLD_UP;
    keys.down = bits & HOLD_DOWN;
    keys.left = bits & HOLD_LEFT;
    keys.right = bits & HOLD_RIGHT;
    keys.act = bits & HOLD_ACTION;
    return keys;
}

enum class End { rest, exit, dead };

// One tick of the game's rules on the board with these keys down: no sounds,
// no animations, no statistics; it ends where Mox stops.
End tick(Board &b, unsigned keys)
{
    TickInput input;
    input.keys = held_from(keys);
    TickEffects no_effects;
    TickHooks no_hooks;
    const PlayerStop stop = rules_tick(b.mox, b.level, input, no_effects, no_hooks);
    if (stop == PlayerStop::fell_off) return End::dead;
    if (stop == PlayerStop::level_done || b.mox.exit_reached) return End::exit;
    return End::rest;
}

// Ticks with no key down until Mox rests. ticks grows by the ticks that
// belong to the movie: the tick that found the rest changed nothing, so the
// next move's first tick takes its place.
End settle(Board &b, int &ticks)
{
    Layer before;
    for (int i = 0; i < SETTLE_LIMIT; i++) {
        const MoxState was = b.mox;
        std::memcpy(before, b.level.solid, sizeof before);
        const End end = tick(b, 0);
        ticks++;
        if (end != End::rest) return end;
        if (b.mox.in_teleport_loop(b.level)) return End::dead;
        if (same_for_the_rules(b.mox, was) && std::memcmp(before, b.level.solid, sizeof before) == 0) {
            ticks--;
            return is_at_rest(was) ? End::rest : End::dead;
        }
    }
    return End::dead;
}

// The key held for a move and for how many ticks, for Mox at rest: a key
// against his facing turns him at once and starts the step only as late as
// the rules say.
struct MoveKeys {
    unsigned keys;
    int ticks;
};

MoveKeys move_keys(Move move, const MoxState &mox)
{
    switch (move) {
    case Move::right: return {HOLD_RIGHT, mox.ticks_to_step(true)};
    case Move::left: return {HOLD_LEFT, mox.ticks_to_step(false)};
    case Move::act_ahead: return {HOLD_ACTION, 1};
    case Move::act_below: return {HOLD_DOWN | HOLD_ACTION, 1};
    case Move::act_above: return {HOLD_UP | HOLD_ACTION, 1};
    case Move::turn: return {mox.facing == 0 ? HOLD_LEFT : HOLD_RIGHT, 1};
    }
    return {0, 0};
}

// Plays a move from the rest state on the board; appends its key states
// (with the settling ticks) to keys when given.
End play_move(Board &b, Move move, int &ticks, std::vector<uint8_t> *keys)
{
    const MoveKeys held = move_keys(move, b.mox);
    for (int i = 0; i < held.ticks; i++) {
        const End end = tick(b, held.keys);
        ticks++;
        if (keys) keys->push_back(static_cast<uint8_t>(held.keys));
        if (end != End::rest) return end;
    }
    const int before = ticks;
    const End end = settle(b, ticks);
    if (keys) keys->insert(keys->end(), static_cast<size_t>(ticks - before), 0);
    return end;
}

uint64_t hash_key(const uint64_t *key)
{
    uint64_t h = 0x9e3779b97f4a7c15ULL;
    for (int i = 0; i < KEY_WORDS; i++) {
        h ^= key[i];
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 32;
    }
    return h;
}

// A place field as the key holds it: nothing while its flag is down.
int place_value(const MoxState &mox, const MoxField &f)
{
    return f.only_while && !(mox.*f.only_while) ? 0 : mox.*f.member;
}

// The rest states found so far: each stored once, with the fewest moves
// known to reach it and the move and state it was reached from.
class StateTable {
public:
    StateTable(const MoxState &first_rest, const Layer &initial) : template_(first_rest)
    {
        std::memcpy(initial_, initial, sizeof initial_);
        slots_.assign(1 << 12, 0);
    }

    long long size() const { return static_cast<long long>(parents_.size()); }
    int parent(int node) const { return parents_[static_cast<size_t>(node)]; }
    Move move(int node) const { return static_cast<Move>(moves_[static_cast<size_t>(node)]); }
    int moves_to(int node) const { return g_[static_cast<size_t>(node)]; }

    // Finds the rest state on the board, adding it if it is new, and
    // records the route (parent, move, g) when it is new or shorter than the
    // known one. node is the state; improved tells whether its route changed.
    // False if the state holds what the key cannot store (error says what).
    bool record(const Board &b, int parent, Move move, int g, int &node, bool &improved, std::string &error)
    {
        uint64_t key[KEY_WORDS];
        if (!encode(b, key, error)) return false;
        const uint64_t h = hash_key(key);
        size_t slot = h & (slots_.size() - 1);
        for (; slots_[slot]; slot = (slot + 1) & (slots_.size() - 1)) {
            const size_t n = slots_[slot] - 1;
            if (hashes_[n] == h && std::memcmp(&keys_[n * KEY_WORDS], key, sizeof key) == 0) {
                node = static_cast<int>(n);
                improved = g < g_[n];
                if (improved) {
                    parents_[n] = parent;
                    moves_[n] = static_cast<uint8_t>(move);
                    g_[n] = g;
                }
                return true;
            }
        }
        node = static_cast<int>(parents_.size());
        slots_[slot] = static_cast<uint32_t>(node + 1);
        keys_.insert(keys_.end(), key, key + KEY_WORDS);
        hashes_.push_back(h);
        parents_.push_back(parent);
        moves_.push_back(static_cast<uint8_t>(move));
        g_.push_back(g);
        improved = true;
        if (parents_.size() * 2 > slots_.size()) grow();
        return true;
    }

    // Puts a stored state on the board: Mox as he first rested with the
    // state's place fields, and its solid layer.
    void restore(int node, Board &b) const
    {
        const uint64_t *key = &keys_[static_cast<size_t>(node) * KEY_WORDS];
        b.mox = template_;
        int i = 0;
        for (const MoxField &f : MOX_FIELDS) {
            if (f.at_rest != AtRest::place) continue;
            const int v = static_cast<int16_t>((key[i / PLACES_PER_WORD] >> (16 * (i % PLACES_PER_WORD))) & 0xffff);
            i++;
            if (!f.only_while || b.mox.*f.only_while) b.mox.*f.member = v;
        }
        const int *initial = flat(initial_);
        int *cells = flat(b.level.solid);
        for (int c = 0; c < MAP_CELLS; c++) {
            const int v = static_cast<int>((key[PLACE_WORDS + c / CELLS_PER_WORD] >> (3 * (c % CELLS_PER_WORD))) & 7);
            cells[c] = v == 0 ? initial[c] : WRITTEN_CODES[v];
        }
    }

private:
    bool encode(const Board &b, uint64_t *key, std::string &error) const
    {
        std::memset(key, 0, KEY_WORDS * sizeof *key);
        // Every other field must be as it was in the first rest state, or the
        // key would lose it.
        if (!rests_like(b.mox, template_)) {
            error = "Mox rests in a state the solver cannot store (a field other than his place differs from "
                    "his first rest)";
            return false;
        }
        int i = 0;
        for (const MoxField &f : MOX_FIELDS) {
            if (f.at_rest != AtRest::place) continue;
            const int v = place_value(b.mox, f);
            if (v != static_cast<int16_t>(v)) {
                error = std::string("Mox's ") + f.name + " (" + std::to_string(v) + ") does not fit the solver's key";
                return false;
            }
            key[i / PLACES_PER_WORD] |= static_cast<uint64_t>(v & 0xffff) << (16 * (i % PLACES_PER_WORD));
            i++;
        }
        const int *initial = flat(initial_);
        const int *cells = flat(b.level.solid);
        for (int c = 0; c < MAP_CELLS; c++) {
            if (cells[c] == initial[c]) continue;
            uint64_t v = 0;
            for (uint64_t k = 1; k < sizeof WRITTEN_CODES / sizeof *WRITTEN_CODES; k++)
                if (WRITTEN_CODES[k] == cells[c]) v = k;
            if (v == 0) {
                error = "the rules wrote code " + std::to_string(cells[c]) + " into cell (" +
                        std::to_string(c / MAP_H) + ", " + std::to_string(c % MAP_H) +
                        "), which the solver cannot store";
                return false;
            }
            key[PLACE_WORDS + c / CELLS_PER_WORD] |= v << (3 * (c % CELLS_PER_WORD));
        }
        return true;
    }

    void grow()
    {
        std::vector<uint32_t> bigger(slots_.size() * 2, 0);
        const size_t mask = bigger.size() - 1;
        for (size_t node = 0; node < hashes_.size(); node++) {
            size_t slot = hashes_[node] & mask;
            while (bigger[slot]) slot = (slot + 1) & mask;
            bigger[slot] = static_cast<uint32_t>(node + 1);
        }
        slots_.swap(bigger);
    }

    MoxState template_;  // Mox as he first came to rest
    Layer initial_;
    std::vector<uint64_t> keys_;     // KEY_WORDS per node
    std::vector<uint64_t> hashes_;
    std::vector<int> parents_;       // -1 for the first state
    std::vector<uint8_t> moves_;     // the last move of the route
    std::vector<int> g_;             // moves of the route
    std::vector<uint32_t> slots_;    // node + 1, or 0 for a free slot
};

// A lower bound of the moves left, for the A* order. One move carries Mox at
// most one cell sideways or one row up (falls only go down), and a teleport
// only from its entrance: so the exit, or an entrance first, is at least
// this many moves away. It never drops by more than one a move, so the
// first route found to a state when it is expanded is a shortest one.
class MovesLeft {
public:
    explicit MovesLeft(const Level &l)
    {
        targets_.push_back({l.exit_x / TILE_SIZE, l.exit_y / TILE_SIZE});
        for (const Teleport &t : l.teleports) targets_.push_back({t.entrance_x, t.entrance_y});
    }

    int at(int px, int py) const
    {
        const int cx = px / TILE_SIZE, cy = py / TILE_SIZE;
        int best = INT32_MAX;
        for (const auto &[tx, ty] : targets_) best = std::min(best, std::abs(cx - tx) + std::max(0, cy - ty));
        return best;
    }

private:
    std::vector<std::pair<int, int>> targets_;
};

struct OpenEntry {
    int f, h, node;
    // The heap's top is the least f, then the least h, then the newest.
    bool operator<(const OpenEntry &o) const
    {
        if (f != o.f) return f > o.f;
        if (h != o.h) return h > o.h;
        return node < o.node;
    }
};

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
    const size_t slash = path.find_last_of('/');
    report.folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    report.file_name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (!is_plain_file_name(report.file_name.c_str())) return fail_map(report, "not a map file: " + path);
    if (report.folder.size() >= TEXT_SIZE || report.file_name.size() >= TEXT_SIZE)
        return fail_map(report, "the path is too long for a movie (at most 255 characters a part): " + path);
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return fail_map(report, "a folder, not a map: " + path);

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
    std::memcpy(report.start_cells, level.solid, sizeof report.start_cells);
    return true;
}

void list_changes(const Layer &before, const Layer &after, std::vector<std::array<int, 3>> &changes)
{
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++)
            if (before[x][y] != after[x][y]) changes.push_back({x, y, after[x][y]});
}

// Plays the moves from the first rest without restoring anything, as the
// movie will, and records the key states and where each move left Mox.
bool record_solution(const std::vector<Move> &moves, Board &b, SolveReport &report)
{
    report.steps.clear();
    for (size_t i = 0; i < moves.size(); i++) {
        Layer before;
        std::memcpy(before, b.level.solid, sizeof before);
        SolutionStep step;
        step.move = moves[i];
        const End end = play_move(b, moves[i], step.ticks, &report.keys);
        step.cell_x = b.mox.x / TILE_SIZE;
        step.cell_y = b.mox.y / TILE_SIZE;
        step.facing = b.mox.facing;
        list_changes(before, b.level.solid, step.changes);
        report.steps.push_back(step);
        const bool last = i + 1 == moves.size();
        if (end != (last ? End::exit : End::rest)) {
            report.outcome = SolveOutcome::failed;
            report.error = "the solution does not play back the same way (move " + std::to_string(i + 1) + ")";
            return false;
        }
    }
    return true;
}

} // namespace

const char *move_name(Move move)
{
    switch (move) {
    case Move::right: return "right";
    case Move::left: return "left";
    case Move::act_ahead: return "act ahead";
    case Move::act_below: return "act below";
    case Move::act_above: return "act above";
    case Move::turn: return "turn";
    }
    return "?";
}

SolveReport solve_map(const std::string &path, const SolveBudget &budget)
{
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - started).count(); };

    SolveReport report;
    if (!load_for_search(path, report)) return report;
    auto finish = [&](SolveOutcome outcome) {
        report.outcome = outcome;
        report.seconds = elapsed();
        return report;
    };

    // From here on the search runs on its own copies of the loaded level and
    // of Mox. He appears, perhaps falls, and comes to rest: the first state.
    auto board = std::make_unique<Board>(Board{player.state(), level});
    const End first = settle(*board, report.start_ticks);
    report.keys.assign(static_cast<size_t>(report.start_ticks), 0);
    if (first == End::exit) return finish(SolveOutcome::solved);
    if (first == End::dead) {
        report.warnings.push_back("Mox never comes to rest after he appears (he falls off the map or is caught in "
                                  "a teleport loop)");
        return finish(SolveOutcome::unreachable);
    }

    const Board first_rest = *board;
    auto from = std::make_unique<Board>(first_rest);  // the state whose moves are tried
    StateTable table(first_rest.mox, first_rest.level.solid);
    const MovesLeft moves_left(first_rest.level);
    std::priority_queue<OpenEntry> open;
    int node = 0;
    bool improved = false;
    if (!table.record(*board, -1, Move::right, 0, node, improved, report.error))
        return finish(SolveOutcome::failed);
    const int h0 = moves_left.at(board->mox.x, board->mox.y);
    open.push({h0, h0, node});

    // The best route to the exit: its length, its last state and move.
    int best = INT32_MAX, best_from = -1;
    Move best_move = Move::right;
    SolveOutcome stopped = SolveOutcome::unreachable;
    while (!open.empty()) {
        const OpenEntry e = open.top();
        open.pop();
        const int g = table.moves_to(e.node);
        if (g + e.h != e.f) continue;  // a shorter route to it came later
        if (e.f >= best) break;        // no route through the rest is shorter
        if (elapsed() > budget.seconds) {
            stopped = SolveOutcome::out_of_time;
            break;
        }
        report.expanded++;
        table.restore(e.node, *from);
        for (int m = 0; m < MOVE_COUNT; m++) {
            board->mox = from->mox;
            std::memcpy(board->level.solid, from->level.solid, sizeof board->level.solid);
            int ticks = 0;
            const End end = play_move(*board, static_cast<Move>(m), ticks, nullptr);
            if (end == End::dead) continue;
            if (end == End::exit) {
                if (g + 1 < best) {
                    best = g + 1;
                    best_from = e.node;
                    best_move = static_cast<Move>(m);
                }
                continue;
            }
            const long long known = table.size();
            if (!table.record(*board, e.node, static_cast<Move>(m), g + 1, node, improved, report.error)) {
                report.states = table.size();
                return finish(SolveOutcome::failed);
            }
            if (table.size() > known && table.size() > budget.states) {
                stopped = SolveOutcome::out_of_states;
                break;
            }
            if (improved) {
                const int h = moves_left.at(board->mox.x, board->mox.y);
                open.push({g + 1 + h, h, node});
            }
        }
        if (stopped == SolveOutcome::out_of_states) break;
    }
    report.states = std::min(table.size(), budget.states);
    if (best_from < 0) return finish(stopped);
    if (stopped != SolveOutcome::unreachable)
        report.warnings.push_back("the budget ran out before this solution was shown to have the fewest moves");

    std::vector<Move> moves{best_move};
    for (int n = best_from; table.parent(n) >= 0; n = table.parent(n)) moves.push_back(table.move(n));
    std::reverse(moves.begin(), moves.end());
    report.outcome = SolveOutcome::solved;
    *board = first_rest;
    record_solution(moves, *board, report);
    report.seconds = elapsed();
    return report;
}

bool solution_movie(const SolveReport &report, MovieFields &out, std::string &error)
{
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
    default: return "code " + std::to_string(code);
    }
}
