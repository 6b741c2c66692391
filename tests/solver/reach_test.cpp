// The proof over cells: it settles the kinds of unreachable map a designer
// makes before any state is searched, and it never calls a map unreachable
// that the exact search solves (shipped levels and many random small maps).
#include <gtest/gtest.h>

#include <dirent.h>
#include <memory>
#include <random>

#include "game/player/player.h"
#include "game/solver/reach.h"
#include "game/solver/solver.h"
#include "level/current_set.h"
#include "level/level.h"
#include "level/level_sets.h"
#include "level/map_text.h"
#include "tests/support/test_support.h"

namespace mox::test {
namespace {

std::vector<std::string> fixture_names()
{
    std::vector<std::string> names;
    DIR *d = opendir(repo_path("tests/fixtures/unreachable").c_str());
    if (!d) return names;
    while (const dirent *e = readdir(d)) {
        const std::string n = e->d_name;
        if (n.size() > 4 && n.substr(n.size() - 4) == ".txt") names.push_back(n.substr(0, n.size() - 4));
    }
    closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

std::string read_file(const std::string &path)
{
    std::string text;
    if (FILE *f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        std::fclose(f);
    }
    return text;
}

TEST(CellProof, EveryKindOfWalledOffExitIsUnreachableBeforeAnyStateIsSearched)
{
    ScratchDir dir;
    dir.write("data/levels/test/.keep", "");
    const std::vector<std::string> names = fixture_names();
    ASSERT_GE(names.size(), 5u);
    for (const std::string &name : names) {
        MapFields m;
        std::string error;
        ASSERT_TRUE(map_from_text(read_file(repo_path("tests/fixtures/unreachable/" + name + ".txt")), m, error))
            << name << ": " << error;
        const std::string path = "data/levels/test/" + name + ".map";
        ASSERT_TRUE(write_map_file(path.c_str(), m));
        const SolveReport r = solve_map(path, {});
        EXPECT_EQ(r.outcome, SolveOutcome::unreachable) << name << ": " << r.error;
        EXPECT_EQ(r.states, 0) << name;
        EXPECT_FALSE(r.why_unreachable.empty()) << name;
    }
}

// Each shipped level with the four cells around its exit turned to tile:
// the proof must see that at once, whatever the rest of the map holds.
TEST(CellProof, ShippedLevelsWithTheirExitBoxedInAreUnreachableAtOnce)
{
    ScratchDir dir;
    dir.write("data/levels/test/.keep", "");
    std::vector<std::string> maps = chain_maps(DEFAULT_LEVEL_DIR, DEFAULT_FIRST_MAP);
    maps.push_back("credits.map");
    int boxed = 0;
    for (const std::string &name : maps) {
        MapFields m;
        ASSERT_EQ(read_map_file((std::string(DEFAULT_LEVEL_DIR) + name).c_str(), m), MapReadResult::complete) << name;
        bool lands_on_exit = false;
        for (const Teleport &t : m.teleports) lands_on_exit |= t.exit_x == m.exit_x && t.exit_y == m.exit_y;
        if (lands_on_exit) continue;
        for (const auto &[dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            const int x = m.exit_x + dx, y = m.exit_y + dy;
            if (in_grid(x, y) && !(x == m.start_x && y == m.start_y)) m.solid[x][y] = 0;
        }
        if (std::abs(m.start_x - m.exit_x) + std::abs(m.start_y - m.exit_y) == 1) continue;
        std::snprintf(m.file_name, sizeof m.file_name, "%s", name.c_str());
        const std::string path = "data/levels/test/" + name;
        ASSERT_TRUE(write_map_file(path.c_str(), m));
        const SolveReport r = solve_map(path, {});
        EXPECT_EQ(r.outcome, SolveOutcome::unreachable) << name << ": " << r.error;
        EXPECT_EQ(r.states, 0) << name;
        boxed++;
    }
    EXPECT_GT(boxed, 30);
}

// Random small maps: a window of random cells in a map of tiles, so the
// exact search can search each in full. Wherever it finds a way, the
// relaxation must have found the exit's cell too, and no cell it calls
// unchanging may change.
TEST(CellProof, NeverCallsUnreachableWhatTheExactSearchSolves)
{
    ScratchDir dir;
    dir.write("data/levels/test/.keep", "");
    // Mox as a map load leaves him, for the rules' constants.
    MapFields seed_map;
    seed_map.clear_map(1, 1);
    std::snprintf(seed_map.file_name, sizeof seed_map.file_name, "t.map");
    std::snprintf(seed_map.next_map, sizeof seed_map.next_map, "end");
    for (int x = 0; x < MAP_W; x++) seed_map.solid[x][MAP_H - 1] = 0;
    seed_map.start_y = seed_map.exit_y = MAP_H - 2;
    ASSERT_TRUE(write_map_file("data/levels/test/t.map", seed_map));
    solve_map("data/levels/test/t.map", {});
    const MoxState loaded = player.state();

    constexpr int W = 7, TOP = 9;  // the window: columns 0..6, rows 9..14
    const int codes[] = {CELL_UP_BLOCK,         CELL_STANDING_BLOCK,       CELL_DOWN_BLOCK,
                         CELL_ALL_RESTRICTION,  CELL_STANDING_RESTRICTION, CELL_DOWN_RESTRICTION,
                         CELL_UP_RESTRICTION,   CELL_CRUMBLING,            CELL_HORIZONTAL_TUNNEL,
                         CELL_VERTICAL_TUNNEL};
    std::mt19937 rng(20261215);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    int solved = 0, proved = 0, compared = 0;
    for (int i = 0; i < 300; i++) {
        auto b = std::make_unique<Board>();
        for (int x = 0; x < MAP_W; x++)
            for (int y = 0; y < MAP_H; y++) b->level.solid[x][y] = 0;
        for (int x = 0; x < W; x++)
            for (int y = TOP; y < MAP_H; y++) {
                const int roll = pick(100);
                b->level.solid[x][y] = roll < 60 ? CELL_EMPTY : roll < 78 ? 0 : codes[pick(10)];
            }
        for (int y = TOP; y < MAP_H - 1; y++)
            if (pick(100) < 70) b->level.solid[pick(W)][MAP_H - 1] = 0;  // mostly a floor
        const int sx = pick(W), sy = TOP + pick(MAP_H - TOP - 1);
        const int ex = pick(W), ey = pick(2) ? sy : TOP + pick(MAP_H - TOP);
        b->level.solid[sx][sy] = CELL_EMPTY;
        if (pick(100) < 85) b->level.solid[ex][ey] = CELL_EMPTY;
        if (pick(100) < 30) b->level.teleports.push_back({pick(W), TOP + pick(5), pick(W), TOP + pick(5)});
        b->level.exit_x = ex * TILE_SIZE;
        b->level.exit_y = ey * TILE_SIZE;
        b->mox = loaded;
        b->mox.x = sx * TILE_SIZE;
        b->mox.y = sy * TILE_SIZE;
        b->mox.facing = pick(2);

        int ticks = 0;
        if (settle(*b, ticks) != End::rest) continue;
        SearchLimits exact;
        exact.states = 2000;
        exact.cell_proof = false;
        const SearchResult r = search_exit(*b, exact);
        // The state key keeps only the cells the relaxation says may change:
        // a write elsewhere would fail the search.
        EXPECT_NE(r.end, SearchEnd::failed) << "map " << i << ": " << r.error;
        const bool proof = exit_proved_unreachable(*b);
        proved += proof;
        if (r.end == SearchEnd::found) {
            solved++;
            EXPECT_FALSE(proof) << "map " << i << ": solved in " << r.moves.size() << " moves";
        }
        if (r.end == SearchEnd::found || r.end == SearchEnd::unreachable) compared++;
    }
    // The maps must hold both answers often enough to mean something.
    EXPECT_GT(solved, 60) << proved << " proved, " << compared << " compared";
    EXPECT_GT(proved, 60) << solved << " solved";
    EXPECT_GT(compared, 150) << solved << " solved";
}

} // namespace
} // namespace mox::test
