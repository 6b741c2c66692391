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
#include "game/player/player.h"
#include "game/script/movie.h"
#include "game/script/play_state.h"
#include "level/block_animation.h"
#include "level/current_set.h"
#include "level/level.h"
#include "level/text_reader.h"

namespace {

// A fall from the top of the map takes 240 ticks and a teleport 84; a move
// that has not come to rest after this many is a teleport loop or worse.
constexpr int SETTLE_LIMIT = 3000;

// The state key: Mox's place in two words, then the solid layer at 3 bits a
// cell, each cell stored as "as the map loaded it" or one of the codes the
// rules write.
constexpr int CELLS_PER_WORD = 21;
constexpr int CELL_WORDS = (MAP_CELLS + CELLS_PER_WORD - 1) / CELLS_PER_WORD;
constexpr int KEY_WORDS = 2 + CELL_WORDS;
constexpr int WRITTEN_CODES[] = {0, CELL_EMPTY, CELL_UP_BLOCK, CELL_STANDING_BLOCK, CELL_DOWN_BLOCK, CELL_CRUMBLING};

int *flat(Layer &layer) { return &layer[0][0]; }
const int *flat(const Layer &layer) { return &layer[0][0]; }

// Everything of Mox and the input the rules read from one tick to the next.
struct Motion {
    int x, y, facing, walking, falling, rising, ducking, looking_up, step_progress, turn_counter;
    int fading, fading_in, fading_out, fade_ticks, fade_frame, teleporting, teleport_arriving, exit_reached;
    int level_done, input_enabled, crumble_armed, crumble_x, crumble_y, latch;

    bool operator==(const Motion &o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};

Motion motion_now()
{
    const Player &p = player;
    return {p.x,          p.y,          p.facing,        p.walking,        p.falling,
            p.rising,     p.ducking,    p.looking_up,    p.step_progress,  p.turn_counter,
            p.fading,     p.fading_in,  p.fading_out,    p.fade_ticks,     p.fade_frame,
            p.teleporting, p.teleport_arriving, p.exit_reached, p.level_done, p.input_enabled,
            p.crumble_armed, p.crumble_x, p.crumble_y,   action_latch};
}

// At rest every flag is down and input is on; only the place, the facing
// and the crumbling block under Mox tell rest states apart.
bool is_plain_rest(const Motion &m)
{
    return !m.walking && !m.falling && !m.rising && !m.ducking && !m.looking_up && !m.step_progress &&
           !m.turn_counter && !m.fading && !m.fading_in && !m.fading_out && !m.teleporting && !m.teleport_arriving &&
           !m.exit_reached && !m.level_done && m.input_enabled && !m.latch;
}

void hold_keys(unsigned keys)
{
    set_bound_key(player.key_up, keys & HOLD_UP);
    set_bound_key(player.key_down, keys & HOLD_DOWN);
    set_bound_key(player.key_left, keys & HOLD_LEFT);
    set_bound_key(player.key_right, keys & HOLD_RIGHT);
    set_bound_key(player.key_action, keys & HOLD_ACTION);
}

enum class End { rest, exit, dead };

// One tick of the rules with these keys down.
End rules_tick(unsigned keys)
{
    hold_keys(keys);
    const PlayerStop stop = player.update();
    if (stop == PlayerStop::fell_off) return End::dead;
    if (stop == PlayerStop::level_done || player.exit_reached) return End::exit;
    return End::rest;
}

// Ticks with no key down until Mox rests. ticks grows by the ticks that
// belong to the movie: the tick that found the rest changed nothing, so the
// next move's first tick takes its place.
End settle(int &ticks)
{
    Layer before;
    for (int i = 0; i < SETTLE_LIMIT; i++) {
        const Motion was = motion_now();
        std::memcpy(before, level.solid, sizeof before);
        const End end = rules_tick(0);
        ticks++;
        if (end != End::rest) return end;
        if (player.in_teleport_loop()) return End::dead;
        if (motion_now() == was && std::memcmp(before, level.solid, sizeof before) == 0) {
            ticks--;
            return is_plain_rest(was) ? End::rest : End::dead;
        }
    }
    return End::dead;
}

// The key states of a move, one per tick, for Mox at rest facing `facing`.
int move_keys(Move move, int facing, uint8_t *keys)
{
    // A key against the facing turns Mox at once but starts the step only
    // on the eighth tick it is held.
    constexpr int TURN_AND_STEP_TICKS = 8;
    auto hold = [&](unsigned k, int n) {
        for (int i = 0; i < n; i++) keys[i] = static_cast<uint8_t>(k);
        return n;
    };
    switch (move) {
    case Move::right: return hold(HOLD_RIGHT, facing == 0 ? 1 : TURN_AND_STEP_TICKS);
    case Move::left: return hold(HOLD_LEFT, facing != 0 ? 1 : TURN_AND_STEP_TICKS);
    case Move::act_ahead: return hold(HOLD_ACTION, 1);
    case Move::act_below: return hold(HOLD_DOWN | HOLD_ACTION, 1);
    case Move::act_above: return hold(HOLD_UP | HOLD_ACTION, 1);
    case Move::turn: return hold(facing == 0 ? HOLD_LEFT : HOLD_RIGHT, 1);
    }
    return 0;
}

constexpr int MAX_MOVE_KEYS = 8;

// Plays a move from the rest state in the globals; appends its key states
// (with the settling ticks) to keys when given.
End play_move(Move move, int &ticks, std::vector<uint8_t> *keys)
{
    uint8_t program[MAX_MOVE_KEYS];
    const int n = move_keys(move, player.facing, program);
    for (int i = 0; i < n; i++) {
        const End end = rules_tick(program[i]);
        ticks++;
        if (keys) keys->push_back(program[i]);
        if (end != End::rest) return end;
    }
    const int before = ticks;
    const End end = settle(ticks);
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

// What tells two rest states of Mox apart.
struct Place {
    int x, y, facing, crumble_armed, crumble_x, crumble_y;
};

// The rest states found so far: each stored once, with the fewest moves
// known to reach it and the move and state it was reached from.
class StateTable {
public:
    StateTable(const Player &rest_player, const Layer &initial) : template_(rest_player)
    {
        std::memcpy(initial_, initial, sizeof initial_);
        slots_.assign(1 << 12, 0);
    }

    long long size() const { return static_cast<long long>(parents_.size()); }
    int parent(int node) const { return parents_[static_cast<size_t>(node)]; }
    Move move(int node) const { return static_cast<Move>(moves_[static_cast<size_t>(node)]); }
    int moves_to(int node) const { return g_[static_cast<size_t>(node)]; }

    // Finds the rest state in the globals, adding it if it is new, and
    // records the route (parent, move, g) when it is new or shorter than the
    // known one. node is the state; improved tells whether its route changed.
    // False if the layer holds a code the key cannot store (error says which).
    bool record(int parent, Move move, int g, int &node, bool &improved, std::string &error)
    {
        uint64_t key[KEY_WORDS];
        if (!encode(key, error)) return false;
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

    // Decodes a stored state: Mox's place and the solid layer.
    void decode(int node, Place &place, Layer &layer) const
    {
        const uint64_t *key = &keys_[static_cast<size_t>(node) * KEY_WORDS];
        place.x = static_cast<int32_t>(key[0] & 0xffffffffu);
        place.y = static_cast<int32_t>(key[0] >> 32);
        place.facing = static_cast<int>(key[1] & 0xff);
        place.crumble_armed = (key[1] & 0x100) ? -1 : 0;
        place.crumble_x = static_cast<int16_t>((key[1] >> 16) & 0xffff);
        place.crumble_y = static_cast<int16_t>((key[1] >> 32) & 0xffff);
        const int *initial = flat(initial_);
        int *cells = flat(layer);
        for (int i = 0; i < MAP_CELLS; i++) {
            const int v = static_cast<int>((key[2 + i / CELLS_PER_WORD] >> (3 * (i % CELLS_PER_WORD))) & 7);
            cells[i] = v == 0 ? initial[i] : WRITTEN_CODES[v];
        }
    }

    // Puts a decoded state into the globals: Mox from the rest template with
    // his place, the solid layer, no latch and no block animations.
    void restore(const Place &place, const Layer &layer) const
    {
        player = template_;
        player.x = place.x;
        player.y = place.y;
        player.facing = place.facing;
        player.crumble_armed = place.crumble_armed;
        player.crumble_x = place.crumble_x;
        player.crumble_y = place.crumble_y;
        std::memcpy(level.solid, layer, sizeof level.solid);
        action_latch = 0;
        block_animations.clear();
    }

private:
    bool encode(uint64_t *key, std::string &error) const
    {
        std::memset(key, 0, KEY_WORDS * sizeof *key);
        key[0] = static_cast<uint32_t>(player.x) | static_cast<uint64_t>(static_cast<uint32_t>(player.y)) << 32;
        key[1] = static_cast<uint64_t>(player.facing & 0xff);
        if (player.crumble_armed)
            key[1] |= 0x100 | static_cast<uint64_t>(player.crumble_x & 0xffff) << 16 |
                      static_cast<uint64_t>(player.crumble_y & 0xffff) << 32;
        const int *initial = flat(initial_);
        const int *cells = flat(level.solid);
        for (int i = 0; i < MAP_CELLS; i++) {
            if (cells[i] == initial[i]) continue;
            uint64_t v = 0;
            for (uint64_t k = 1; k < sizeof WRITTEN_CODES / sizeof *WRITTEN_CODES; k++)
                if (WRITTEN_CODES[k] == cells[i]) v = k;
            if (v == 0) {
                error = "the rules wrote code " + std::to_string(cells[i]) + " into cell (" +
                        std::to_string(i / MAP_H) + ", " + std::to_string(i % MAP_H) +
                        "), which the solver cannot store";
                return false;
            }
            key[2 + i / CELLS_PER_WORD] |= v << (3 * (i % CELLS_PER_WORD));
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

    Player template_;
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
    level.load(report.file_name.c_str());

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

// Plays the moves from the start without restoring anything, as the movie
// will, and records the key states and where each move left Mox.
bool record_solution(const std::vector<Move> &moves, const Player &rest_player, const Layer &rest_layer,
                     SolveReport &report)
{
    player = rest_player;
    std::memcpy(level.solid, rest_layer, sizeof level.solid);
    action_latch = 0;
    block_animations.clear();
    report.steps.clear();
    for (size_t i = 0; i < moves.size(); i++) {
        Layer before;
        std::memcpy(before, level.solid, sizeof before);
        SolutionStep step;
        step.move = moves[i];
        const End end = play_move(moves[i], step.ticks, &report.keys);
        step.cell_x = player.x / TILE_SIZE;
        step.cell_y = player.y / TILE_SIZE;
        step.facing = player.facing;
        list_changes(before, level.solid, step.changes);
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

    // Mox appears, perhaps falls, and comes to rest: the first state.
    const End first = settle(report.start_ticks);
    report.keys.assign(static_cast<size_t>(report.start_ticks), 0);
    if (first == End::exit) return finish(SolveOutcome::solved);
    if (first == End::dead) {
        report.warnings.push_back("Mox never comes to rest after he appears (he falls off the map or is caught in "
                                  "a teleport loop)");
        return finish(SolveOutcome::unreachable);
    }

    const Player rest_player = player;
    Layer rest_layer;
    std::memcpy(rest_layer, level.solid, sizeof rest_layer);
    StateTable table(rest_player, rest_layer);
    const MovesLeft moves_left(level);
    std::priority_queue<OpenEntry> open;
    int node = 0;
    bool improved = false;
    if (!table.record(-1, Move::right, 0, node, improved, report.error)) return finish(SolveOutcome::failed);
    open.push({moves_left.at(player.x, player.y), moves_left.at(player.x, player.y), node});

    // The best route to the exit: its length, its last state and move.
    int best = INT32_MAX, best_from = -1;
    Move best_move = Move::right;
    SolveOutcome stopped = SolveOutcome::unreachable;
    Layer layer;
    Place place;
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
        table.decode(e.node, place, layer);
        for (int m = 0; m < MOVE_COUNT; m++) {
            table.restore(place, layer);
            int ticks = 0;
            const End end = play_move(static_cast<Move>(m), ticks, nullptr);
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
            if (!table.record(e.node, static_cast<Move>(m), g + 1, node, improved, report.error)) {
                report.states = table.size();
                return finish(SolveOutcome::failed);
            }
            if (table.size() > known && table.size() > budget.states) {
                stopped = SolveOutcome::out_of_states;
                break;
            }
            if (improved) {
                const int h = moves_left.at(player.x, player.y);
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
    record_solution(moves, rest_player, rest_layer, report);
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
