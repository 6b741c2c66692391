#include "game/solver/search.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <queue>

#include "game/solver/state_table.h"

namespace {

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
        int best = INT_MAX;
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

} // namespace

SearchResult search_exit(const Board &first_rest, const SearchLimits &limits)
{
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - started).count(); };

    SearchResult result;
    auto finish = [&](SearchEnd end) {
        result.end = end;
        result.seconds = elapsed();
        return result;
    };

    auto board = std::make_unique<Board>(first_rest);
    auto from = std::make_unique<Board>(first_rest);  // the state whose moves are tried
    StateTable table(first_rest.mox, first_rest.level.solid);
    const MovesLeft moves_left(first_rest.level);
    std::priority_queue<OpenEntry> open;
    int node = 0;
    bool improved = false;
    if (!table.record(*board, -1, Move::right, 0, node, improved, result.error)) return finish(SearchEnd::failed);
    const int h0 = moves_left.at(board->mox.x, board->mox.y);
    open.push({h0, h0, node});

    // The best route to the exit: its length, its last state and move.
    int best = INT_MAX, best_from = -1;
    Move best_move = Move::right;
    SearchEnd stopped = SearchEnd::unreachable;
    while (!open.empty()) {
        const OpenEntry e = open.top();
        open.pop();
        const int g = table.moves_to(e.node);
        if (g + e.h != e.f) continue;  // a shorter route to it came later
        if (e.f >= best) break;        // no route through the rest is shorter
        if (limits.cancel && limits.cancel->load(std::memory_order_relaxed)) {
            stopped = SearchEnd::cancelled;
            break;
        }
        if (elapsed() > limits.seconds) {
            stopped = SearchEnd::out_of_time;
            break;
        }
        result.expanded++;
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
            if (!table.record(*board, e.node, static_cast<Move>(m), g + 1, node, improved, result.error)) {
                result.states = table.size();
                return finish(SearchEnd::failed);
            }
            if (table.size() > known && table.size() > limits.states) {
                stopped = SearchEnd::out_of_states;
                break;
            }
            if (improved) {
                const int h = moves_left.at(board->mox.x, board->mox.y);
                open.push({g + 1 + h, h, node});
            }
        }
        if (stopped == SearchEnd::out_of_states) break;
    }
    result.states = std::min(table.size(), limits.states);
    result.bytes_per_state = table.bytes_per_state();
    if (best_from < 0) return finish(stopped);
    result.not_fewest = stopped != SearchEnd::unreachable;

    result.moves.push_back(best_move);
    for (int n = best_from; table.parent(n) >= 0; n = table.parent(n)) result.moves.push_back(table.move(n));
    std::reverse(result.moves.begin(), result.moves.end());
    return finish(SearchEnd::found);
}
