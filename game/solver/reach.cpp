// The relaxation, and why it is sound.
//
// Cells are "fixed" (tiles, Restriction Blocks, tunnels: the rules never
// write them) or "variable" (empty, built blocks, Crumbling Blocks: the rules
// only ever write empty or a built block into them). The one write that
// ignores what a cell holds is the Up Block, into Mox's own cell; his cell is
// fixed only if a teleport drops him into a tile, so a board with such a
// teleport exit is not judged at all.
//
// Mox's cell (x / 32, y / 32) changes, tick by tick, only in these ways:
// - sideways, by a step, into a cell that is then empty or a horizontal
//   tunnel, out of a cell that is not a vertical tunnel, and only in a tick
//   in which gravity found him held up in the cell he leaves (a horizontal
//   tunnel there, or a solid cell below it);
// - down, by a fall, into a cell that is then empty or a vertical tunnel, out
//   of a cell that is not a horizontal tunnel;
// - up, by a rise onto an Up Block he built, into a cell that is then empty
//   or a vertical tunnel, out of a cell that is no tunnel, with a fixed cell
//   under him that lets an Up Block be built (a variable cell never does:
//   empty, built and crumbling ground all forbid building);
// - by a teleport from an entrance to its exit.
// A variable cell can be solid below him only if it held a block at the
// start or he built one there, and he builds only standing on fixed ground
// that allows that kind, into the cells the rules name. Taking every
// variable cell as both empty and solid where that helps him, and any cell he
// may build from as built, the relaxed moves below include every change of
// his cell the rules allow: each cell he ever occupies is found, and the
// exit, which he reaches only by standing or falling on its cell, is
// unreachable if its cell is not found. By the same argument a variable cell
// that held no block at the start and that he cannot build into stays empty:
// only the cells marked may_change are ever written.
#include "game/solver/reach.h"

#include <vector>

bool is_fixed_code(int code)
{
    return !(code == CELL_EMPTY || code == CELL_UP_BLOCK || code == CELL_STANDING_BLOCK ||
             code == CELL_DOWN_BLOCK || code == CELL_CRUMBLING);
}

namespace {

using Grid = std::array<std::array<bool, MAP_H>, MAP_W>;

bool is_tunnel(int code) { return code == CELL_HORIZONTAL_TUNNEL || code == CELL_VERTICAL_TUNNEL; }

// Fixed ground that lets a block of this kind be built (its Restriction
// Block and the All Restriction Block forbid it).
bool fixed_ground_allows(int code, int restriction)
{
    return is_fixed_code(code) && code != CELL_ALL_RESTRICTION && code != restriction;
}

class Relaxation {
public:
    explicit Relaxation(const Board &b) : b_(b)
    {
        for (int x = 0; x < MAP_W; x++)
            for (int y = 0; y < MAP_H; y++) may_be_solid_[x][y] = !is_fixed_code(code(x, y)) && code(x, y) != CELL_EMPTY;
    }

    int code(int x, int y) const { return b_.level.solid[x][y]; }
    bool variable(int x, int y) const { return in_grid(x, y) && !is_fixed_code(code(x, y)); }
    // May be empty: walked or fallen into.
    bool may_walk_into(int x, int y) const
    {
        return variable(x, y) || (in_grid(x, y) && code(x, y) == CELL_HORIZONTAL_TUNNEL);
    }
    bool may_fall_into(int x, int y) const
    {
        return variable(x, y) || (in_grid(x, y) && code(x, y) == CELL_VERTICAL_TUNNEL);
    }
    // May hold him up from below.
    bool may_hold(int x, int y) const
    {
        if (!in_grid(x, y)) return false;
        if (is_fixed_code(code(x, y))) return code(x, y) != CELL_VERTICAL_TUNNEL;
        return may_be_solid_[x][y];
    }
    bool may_change(int x, int y) const { return variable(x, y) && may_be_solid_[x][y]; }
    bool ground_allows(int x, int y, int restriction) const
    {
        return in_grid(x, y) && fixed_ground_allows(code(x, y), restriction);
    }

    // Marks the cells he may build into from (x, y); true if one is new.
    bool build_from(int x, int y)
    {
        bool grew = false;
        auto mark = [&](int cx, int cy) {
            if (variable(cx, cy) && !may_be_solid_[cx][cy]) {
                may_be_solid_[cx][cy] = true;
                grew = true;
            }
        };
        if (ground_allows(x, y + 1, CELL_STANDING_RESTRICTION)) {
            mark(x - 1, y);
            mark(x + 1, y);
        }
        if (ground_allows(x, y + 1, CELL_DOWN_RESTRICTION)) {
            mark(x - 1, y + 1);
            mark(x + 1, y + 1);
        }
        if (can_rise(x, y)) mark(x, y);
        return grew;
    }

    bool can_rise(int x, int y) const
    {
        return y > 0 && !is_tunnel(code(x, y)) && may_fall_into(x, y - 1) && ground_allows(x, y + 1, CELL_UP_RESTRICTION);
    }

    // One pass of the search over cells with what may be solid so far.
    Grid reach(int sx, int sy) const
    {
        Grid seen{};
        std::vector<std::pair<int, int>> todo{{sx, sy}};
        seen[sx][sy] = true;
        auto visit = [&](int x, int y) {
            if (in_grid(x, y) && !seen[x][y]) {
                seen[x][y] = true;
                todo.push_back({x, y});
            }
        };
        while (!todo.empty()) {
            const auto [x, y] = todo.back();
            todo.pop_back();
            const int here = code(x, y);
            if (here != CELL_HORIZONTAL_TUNNEL && may_fall_into(x, y + 1)) visit(x, y + 1);
            const bool held = here == CELL_HORIZONTAL_TUNNEL || may_hold(x, y + 1);
            if (held && here != CELL_VERTICAL_TUNNEL) {
                if (may_walk_into(x - 1, y)) visit(x - 1, y);
                if (may_walk_into(x + 1, y)) visit(x + 1, y);
            }
            if (can_rise(x, y)) visit(x, y - 1);
            for (const Teleport &t : b_.level.teleports)
                if (t.entrance_x == x && t.entrance_y == y) visit(t.exit_x, t.exit_y);
        }
        return seen;
    }

private:
    const Board &b_;
    Grid may_be_solid_{};
};

} // namespace

CellReach relaxed_reach(const Board &b)
{
    CellReach out;
    const int sx = b.mox.x / TILE_SIZE, sy = b.mox.y / TILE_SIZE;
    const int ex = b.level.exit_x / TILE_SIZE, ey = b.level.exit_y / TILE_SIZE;
    if (b.mox.x % TILE_SIZE || b.mox.y % TILE_SIZE || !in_grid(sx, sy) || !in_grid(ex, ey)) return out;
    if (is_fixed_code(b.level.solid[sx][sy]) && !is_tunnel(b.level.solid[sx][sy])) return out;
    for (const Teleport &t : b.level.teleports) {
        if (!in_grid(t.exit_x, t.exit_y)) return out;
        const int code = b.level.solid[t.exit_x][t.exit_y];
        if (is_fixed_code(code) && !is_tunnel(code)) return out;
    }
    Relaxation r(b);
    // What may be solid grows with the cells he may stand in, and they with
    // it: repeat until neither grows.
    for (;;) {
        out.may_occupy = r.reach(sx, sy);
        bool grew = false;
        for (int x = 0; x < MAP_W; x++)
            for (int y = 0; y < MAP_H; y++)
                if (out.may_occupy[x][y] && r.build_from(x, y)) grew = true;
        if (!grew) break;
    }
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) out.may_change[x][y] = r.may_change(x, y);
    out.usable = true;
    out.exit_may_be_reached = out.may_occupy[ex][ey];
    return out;
}

bool exit_proved_unreachable(const Board &b)
{
    const CellReach r = relaxed_reach(b);
    return r.usable && !r.exit_may_be_reached;
}
