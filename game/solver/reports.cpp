#include "game/solver/reports.h"

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <tuple>

#include "game/solver/reach.h"
#include "game/solver/solver.h"
#include "game/solver/state_table.h"

namespace {

using Clock = std::chrono::steady_clock;

// The limits of a search as one check: states, time and the cancel flag.
class Limiter {
public:
    explicit Limiter(const SearchLimits &limits) : limits_(limits), started_(Clock::now()) {}

    // The end a search must stop with now, or found if it may go on.
    SearchEnd check(long long states) const
    {
        if (limits_.cancel && limits_.cancel->load(std::memory_order_relaxed)) return SearchEnd::cancelled;
        if (states > limits_.states) return SearchEnd::out_of_states;
        if (std::chrono::duration<double>(Clock::now() - started_).count() > limits_.seconds)
            return SearchEnd::out_of_time;
        return SearchEnd::found;
    }

private:
    const SearchLimits &limits_;
    Clock::time_point started_;
};

long long capped_add(long long a, long long b, long long cap) { return std::min(cap + 1, a + b); }

// Plays a move from a stored state into the board.
End try_move(const StateTable &table, int node, Move move, Board &from, Board &board)
{
    table.restore(node, from);
    board.mox = from.mox;
    std::memcpy(board.level.solid, from.level.solid, sizeof board.level.solid);
    int ticks = 0;
    return play_move(board, move, ticks, nullptr);
}

// A search's own table and boards, with the first rest state as node 0.
struct Explorer {
    explicit Explorer(const Board &first_rest)
        : table(first_rest), board(std::make_unique<Board>(first_rest)), from(std::make_unique<Board>(first_rest))
    {
        int node = 0;
        bool improved = false;
        ready = table.record(*board, -1, Move::right, 0, node, improved, error);
    }

    // Plays a move from a stored state into board.
    End try_move(int node, Move move) { return ::try_move(table, node, move, *from, *board); }

    StateTable table;
    std::unique_ptr<Board> board, from;  // where a move ends, and the state it starts from
    std::string error;
    bool ready = false;
};

} // namespace

CountResult count_shortest(const Board &first_rest, long long cap, const SearchLimits &limits)
{
    CountResult result;
    const SearchResult shortest = search_exit(first_rest, limits);
    result.end = shortest.end;
    if (shortest.end != SearchEnd::found || shortest.not_fewest) {
        if (shortest.not_fewest) result.end = SearchEnd::out_of_states;
        return result;
    }
    const int fewest = result.fewest = static_cast<int>(shortest.moves.size());

    // Breadth first, layer by layer, keeping only states that may still lie
    // on a shortest way (moves so far plus the lower bound left within the
    // fewest); each state's count is the sum of its parents' in the layer
    // before, complete before the state is expanded.
    const Limiter limiter(limits);
    const MovesLeft moves_left(first_rest.level);
    Explorer x(first_rest);
    if (!x.ready) return result.end = SearchEnd::failed, result;
    StateTable &table = x.table;
    Board *board = x.board.get();
    int node = 0;
    bool improved = false;
    std::vector<long long> counts{1};
    std::vector<int> layer{0};
    long long total = 0;
    for (int depth = 0; depth < fewest && !layer.empty(); depth++) {
        std::vector<int> next;
        for (const int n : layer) {
            const SearchEnd stop = limiter.check(table.size());
            if (stop != SearchEnd::found) {
                result.end = stop;
                result.states = table.size();
                return result;
            }
            for (int m = 0; m < MOVE_COUNT; m++) {
                const End end = x.try_move(n, static_cast<Move>(m));
                if (end == End::dead) continue;
                if (end == End::exit) {
                    if (depth + 1 == fewest) total = capped_add(total, counts[static_cast<size_t>(n)], cap);
                    continue;
                }
                if (depth + 1 + moves_left.at(board->mox.x, board->mox.y) > fewest) continue;
                const long long known = table.size();
                if (!table.record(*board, n, static_cast<Move>(m), depth + 1, node, improved, x.error)) {
                    result.end = SearchEnd::failed;
                    return result;
                }
                if (table.size() > known) {
                    counts.push_back(counts[static_cast<size_t>(n)]);
                    next.push_back(node);
                } else if (table.moves_to(node) == depth + 1) {
                    counts[static_cast<size_t>(node)] =
                        capped_add(counts[static_cast<size_t>(node)], counts[static_cast<size_t>(n)], cap);
                }
            }
        }
        layer.swap(next);
    }
    result.states = table.size();
    result.count = std::min(total, cap);
    result.capped = total > cap;
    result.end = SearchEnd::found;
    return result;
}

TrapResult find_traps(const Board &first_rest, const SearchLimits &limits)
{
    TrapResult result;
    constexpr int DEAD = -1, EXIT = -2;
    const Limiter limiter(limits);
    Explorer x(first_rest);
    if (!x.ready) return result;
    StateTable &table = x.table;
    Board *board = x.board.get();
    int node = 0;
    bool improved = false;
    struct Place {
        int16_t x, y, facing;
        bool proved_dead;  // the proof over cells shows the exit out of reach
    };
    auto place_of = [](const Board &b) {
        return Place{static_cast<int16_t>(b.mox.x / TILE_SIZE), static_cast<int16_t>(b.mox.y / TILE_SIZE),
                     static_cast<int16_t>(b.mox.facing), exit_proved_unreachable(b)};
    };
    std::vector<Place> places{place_of(*board)};
    std::vector<std::array<int, MOVE_COUNT>> next;

    // The rest states reachable from the start, with where each move leads.
    // A state the proof over cells shows dead is not expanded: all that
    // follows it is dead too.
    result.end = SearchEnd::found;
    for (int n = 0; n < table.size(); n++) {
        const SearchEnd stop = limiter.check(table.size());
        if (stop != SearchEnd::found) {
            result.end = stop;
            break;
        }
        std::array<int, MOVE_COUNT> to;
        to.fill(DEAD);
        if (!places[static_cast<size_t>(n)].proved_dead) {
            for (int m = 0; m < MOVE_COUNT; m++) {
                const End end = x.try_move(n, static_cast<Move>(m));
                if (end != End::rest) {
                    to[static_cast<size_t>(m)] = end == End::exit ? EXIT : DEAD;
                    continue;
                }
                const long long known = table.size();
                if (!table.record(*board, n, static_cast<Move>(m), table.moves_to(n) + 1, node, improved, x.error)) {
                    result.end = SearchEnd::failed;
                    return result;
                }
                if (table.size() > known) places.push_back(place_of(*board));
                to[static_cast<size_t>(m)] = node;
            }
        }
        next.push_back(to);
    }
    const size_t expanded = next.size();
    result.states = table.size();

    // A state is good when the exit can be reached from it: backwards from
    // the states one move from it. With the search complete every other
    // state is dead; cut short, only those proved over cells are known so.
    std::vector<char> dead(places.size(), 0);
    if (result.end == SearchEnd::found) {
        std::vector<std::vector<int>> back(expanded);
        std::vector<char> good(expanded, 0);
        std::vector<int> todo;
        for (size_t n = 0; n < expanded; n++)
            for (const int t : next[n]) {
                if (t >= 0) back[static_cast<size_t>(t)].push_back(static_cast<int>(n));
                if (t == EXIT && !good[n]) {
                    good[n] = 1;
                    todo.push_back(static_cast<int>(n));
                }
            }
        while (!todo.empty()) {
            const int t = todo.back();
            todo.pop_back();
            for (const int n : back[static_cast<size_t>(t)])
                if (!good[static_cast<size_t>(n)]) {
                    good[static_cast<size_t>(n)] = 1;
                    todo.push_back(n);
                }
        }
        for (size_t n = 0; n < expanded; n++) dead[n] = !good[n];
    } else {
        for (size_t n = 0; n < places.size(); n++) dead[n] = places[n].proved_dead;
    }

    // The moves from a state not known dead into a dead one, by cell and move.
    std::map<std::tuple<int, int, int, int, int, int, int>, std::vector<int>> ways;
    for (size_t n = 0; n < places.size(); n++) result.dead += dead[n];
    for (size_t n = 0; n < expanded; n++) {
        if (dead[n]) continue;
        for (int m = 0; m < MOVE_COUNT; m++) {
            const int t = next[n][static_cast<size_t>(m)];
            if (t < 0 || !dead[static_cast<size_t>(t)]) continue;
            const Place &a = places[n], &b = places[static_cast<size_t>(t)];
            ways[{a.x, a.y, a.facing, m, b.x, b.y, b.facing}].push_back(t);
        }
    }
    for (auto &[key, targets] : ways) {
        std::sort(targets.begin(), targets.end());
        targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
        TrapEntry e;
        int move = 0;
        std::tie(e.from_x, e.from_y, e.from_facing, move, e.to_x, e.to_y, e.to_facing) = key;
        e.move = static_cast<Move>(move);
        e.states = static_cast<long long>(targets.size());
        result.entries.push_back(e);
    }
    std::stable_sort(result.entries.begin(), result.entries.end(),
                     [](const TrapEntry &a, const TrapEntry &b) { return a.states > b.states; });
    return result;
}

namespace {

// The fewest moves on the board as loaded: Mox appears, comes to rest, and
// the search runs from there.
SearchResult solve_loaded(const Board &loaded, const SearchLimits &limits)
{
    auto b = std::make_unique<Board>(loaded);
    int ticks = 0;
    SearchResult r;
    switch (settle(*b, ticks)) {
    case End::exit: r.end = SearchEnd::found; return r;
    case End::dead: r.end = SearchEnd::unreachable; return r;
    case End::rest: break;
    }
    return search_exit(*b, limits);
}

bool decided(const SearchResult &r) { return r.end == SearchEnd::found || r.end == SearchEnd::unreachable; }

bool differs(const SearchResult &a, const SearchResult &b)
{
    return a.end != b.end || (a.end == SearchEnd::found && a.moves.size() != b.moves.size());
}

// Needed when a variant that was decided differs from the map as it is; not
// needed only when every variant was decided and none differs.
void judge(const SearchResult &as_is, std::initializer_list<const SearchResult *> variants, AblationRow &row)
{
    bool all_decided = decided(as_is);
    row.needed = false;
    for (const SearchResult *v : variants) {
        all_decided &= decided(*v);
        row.needed |= decided(as_is) && decided(*v) && differs(as_is, *v);
    }
    row.decided = row.needed || all_decided;
}

} // namespace

AblationResult ablate(const Board &loaded, const SearchLimits &limits)
{
    AblationResult result;
    result.as_is = solve_loaded(loaded, limits);
    const int sx = loaded.mox.x / TILE_SIZE, sy = loaded.mox.y / TILE_SIZE;
    const int kinds[] = {CELL_ALL_RESTRICTION,   CELL_STANDING_RESTRICTION, CELL_DOWN_RESTRICTION,
                         CELL_UP_RESTRICTION,    CELL_CRUMBLING,            CELL_HORIZONTAL_TUNNEL,
                         CELL_VERTICAL_TUNNEL,   CELL_UP_BLOCK,             CELL_STANDING_BLOCK,
                         CELL_DOWN_BLOCK};
    for (const int kind : kinds) {
        AblationRow row;
        row.kind = cell_code_name(kind);
        for (int x = 0; x < MAP_W; x++)
            for (int y = 0; y < MAP_H; y++) row.cells += loaded.level.solid[x][y] == kind;
        if (row.cells == 0) continue;
        for (const int into : {0, CELL_EMPTY}) {
            auto b = std::make_unique<Board>(loaded);
            for (int x = 0; x < MAP_W; x++)
                for (int y = 0; y < MAP_H; y++)
                    if (b->level.solid[x][y] == kind && !(x == sx && y == sy)) b->level.solid[x][y] = into;
            // Once the tile already tells the kind is needed, the empty
            // cells only add to the picture: a smaller budget will do.
            SearchLimits second = limits;
            if (into == CELL_EMPTY && decided(row.as_tile) && differs(result.as_is, row.as_tile))
                second.states = std::min(limits.states, std::max<long long>(50000, 4 * result.as_is.states));
            (into == CELL_EMPTY ? row.as_empty : row.as_tile) = solve_loaded(*b, into == CELL_EMPTY ? second : limits);
        }
        judge(result.as_is, {&row.as_tile, &row.as_empty}, row);
        result.rows.push_back(std::move(row));
    }
    if (!loaded.level.teleports.empty()) {
        AblationRow row;
        row.kind = "teleports";
        row.cells = static_cast<int>(loaded.level.teleports.size());
        auto b = std::make_unique<Board>(loaded);
        b->level.teleports.clear();
        row.as_empty = solve_loaded(*b, limits);
        judge(result.as_is, {&row.as_empty}, row);
        result.rows.push_back(std::move(row));
    }
    return result;
}

namespace {

struct Hold {
    unsigned keys;
    int ticks;
};

// Plays keys on the board until the exit, a fall off the map or the tick
// limit; true when the keys ran out first (the caller may add more).
class CheeseRun {
public:
    CheeseRun(const Board &loaded, int limit, CheesePlay &play)
        : board_(std::make_unique<Board>(loaded)), limit_(limit), play_(play)
    {
    }

    bool hold(unsigned keys, int ticks)
    {
        for (int i = 0; i < ticks; i++) {
            if (over_) return false;
            play_.keys.push_back(static_cast<uint8_t>(keys));
            const End end = tick_board(*board_, keys);
            const int t = static_cast<int>(play_.keys.size());
            if (end == End::exit) return finish(true, "exit in tick " + std::to_string(t));
            if (end == End::dead) return finish(false, "fell off the map in tick " + std::to_string(t));
            if (t >= limit_)
                return finish(false, std::to_string(limit_) + " ticks without the exit, Mox at (" +
                                         std::to_string(board_->mox.x / TILE_SIZE) + ", " +
                                         std::to_string(board_->mox.y / TILE_SIZE) + ")");
        }
        return true;
    }

    const Board &board() const { return *board_; }
    bool over() const { return over_; }

private:
    bool finish(bool exit, const std::string &ending)
    {
        over_ = true;
        play_.finished = exit;
        play_.ending = ending;
        if (!exit) play_.keys.clear();
        return false;
    }

    std::unique_ptr<Board> board_;
    int limit_;
    CheesePlay &play_;
    bool over_ = false;
};

} // namespace

CheeseResult cheese(const Board &loaded, unsigned seed, int random_plays, int ticks, const std::atomic<bool> *cancel)
{
    CheeseResult result;
    const unsigned down_act = HOLD_DOWN | HOLD_ACTION, up_act = HOLD_UP | HOLD_ACTION;
    for (const unsigned dir : {HOLD_RIGHT, HOLD_LEFT}) {
        const std::string side = dir == HOLD_RIGHT ? "right" : "left";
        const std::pair<std::string, std::vector<Hold>> rhythms[] = {
            {"walk " + side, {{dir, 16}}},
            {"walk " + side + ", build below", {{dir, 16}, {down_act, 2}, {0, 2}}},
            {"walk " + side + ", build above", {{dir, 16}, {up_act, 2}, {0, 18}}},
            {"walk " + side + ", build below, above and ahead in turn",
             {{dir, 16}, {down_act, 2}, {0, 2}, {dir, 16}, {up_act, 2}, {0, 18}, {dir, 16}, {HOLD_ACTION, 2}, {0, 2}}},
        };
        for (const auto &[name, holds] : rhythms) {
            CheesePlay play;
            play.name = name;
            CheeseRun run(loaded, ticks, play);
            while (!run.over())
                for (const Hold &h : holds) run.hold(h.keys, h.ticks);
            result.plays.push_back(std::move(play));
        }
    }
    const unsigned held_keys[] = {HOLD_RIGHT, HOLD_LEFT, HOLD_UP, HOLD_DOWN, HOLD_ACTION, down_act, up_act,
                                  HOLD_RIGHT | HOLD_ACTION, HOLD_LEFT | HOLD_ACTION, 0};
    for (int i = 0; i < random_plays; i++) {
        if (cancel && cancel->load(std::memory_order_relaxed)) break;
        const unsigned play_seed = seed + static_cast<unsigned>(i);
        for (const bool moves : {true, false}) {
            std::mt19937 rng(play_seed * 2 + (moves ? 0 : 1));
            CheesePlay play;
            play.name = std::string(moves ? "random moves" : "random keys") + ", seed " + std::to_string(play_seed);
            CheeseRun run(loaded, ticks, play);
            if (moves) {
                // Wait for Mox to appear, then a random move at every rest.
                run.hold(0, 42);
                while (!run.over()) {
                    const Move m = static_cast<Move>(rng() % MOVE_COUNT);
                    const MoveKeys k = move_keys(m, run.board().mox);
                    run.hold(k.keys, k.ticks);
                    // No key until he rests, as a careful player does.
                    for (int t = 0; t < 600 && !run.over() && !is_at_rest(run.board().mox); t++)
                        run.hold(0, 1);
                    run.hold(0, 1);
                }
            } else {
                while (!run.over()) run.hold(held_keys[rng() % 10], 1 + static_cast<int>(rng() % 40));
            }
            result.plays.push_back(std::move(play));
        }
    }
    for (const CheesePlay &p : result.plays) result.finished += p.finished;
    return result;
}
