// The designer's reports: shortest solutions counted against brute force,
// dead ends found where a player falls into them, special cells judged
// needed or not, and careless play that finishes a map seen to do so.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/solver/reports.h"
#include "game/solver/solver.h"
#include "level/map_text.h"
#include "tests/support/test_support.h"
#include "tools/moxsolve/solution_check.h"

namespace mox::test {
namespace {

class ReportsTest : public ::testing::Test {
protected:
    // Solves a map given as its lowest rows (padded to 20 cells) and keeps
    // the board as loaded.
    SolveReport load(const std::vector<std::string> &bottom_rows, const std::string &header = "")
    {
        std::string text = "name: Test\nfile: t.map\nnext: end\n" + header + "\nsolid:\n";
        for (size_t i = bottom_rows.size(); i < MAP_H; i++) text += std::string(MAP_W, '.') + "\n";
        for (const std::string &row : bottom_rows) text += row + std::string(MAP_W - row.size(), '.') + "\n";
        MapFields m;
        std::string error;
        EXPECT_TRUE(map_from_text(text, m, error)) << error;
        dir.write("data/levels/test/.keep", "");
        EXPECT_TRUE(write_map_file("data/levels/test/t.map", m));
        return solve_map("data/levels/test/t.map", {});
    }

    static std::unique_ptr<Board> at_rest(const SolveReport &r)
    {
        auto b = std::make_unique<Board>(*r.loaded);
        int ticks = 0;
        EXPECT_EQ(settle(*b, ticks), End::rest);
        return b;
    }

    ScratchDir dir;
};

// Every sequence of that many moves, played out: how many end on the exit
// with their last move and not before.
long long brute_force_count(const Board &rest, int length)
{
    long long found = 0;
    std::function<void(const Board &, int)> walk = [&](const Board &b, int left) {
        for (int m = 0; m < MOVE_COUNT; m++) {
            Board next = b;
            int ticks = 0;
            const End end = play_move(next, static_cast<Move>(m), ticks, nullptr);
            if (end == End::exit) found += left == 1;
            if (end == End::rest && left > 1) walk(next, left - 1);
        }
    };
    walk(rest, length);
    return found;
}

TEST_F(ReportsTest, CountsEveryShortestSolutionAsBruteForceDoes)
{
    const std::pair<std::vector<std::string>, std::string> maps[] = {
        {{".@...X", "###.##", "###.##"}, ""},  // a gap to fill
        {{".@.#.X", "######"}, ""},            // a wall to climb
        {{"X.@", "###"}, ""},                  // an exit behind him
        // Two teleports beside him lead to the exit: either way, one or two cells.
        {{"..@.....X", "#########"}, "teleport: 1 13 -> 8 13\nteleport: 3 13 -> 8 13"},
        {{"...@.....X", "##########"}, "teleport: 1 13 -> 9 13\nteleport: 5 13 -> 9 13"},
    };
    long long most = 0;
    for (const auto &[rows, header] : maps) {
        const SolveReport r = load(rows, header);
        ASSERT_EQ(r.outcome, SolveOutcome::solved) << rows[0];
        const auto rest = at_rest(r);
        const CountResult c = count_shortest(*rest, 1000, {});
        ASSERT_EQ(c.end, SearchEnd::found) << rows[0];
        EXPECT_EQ(c.fewest, static_cast<int>(r.steps.size())) << rows[0];
        EXPECT_EQ(c.count, brute_force_count(*rest, c.fewest)) << rows[0];
        EXPECT_FALSE(c.capped);
        const CountResult capped = count_shortest(*rest, 1, {});
        EXPECT_EQ(capped.count, 1);
        EXPECT_EQ(capped.capped, c.count > 1) << rows[0];
        most = std::max(most, c.count);
    }
    EXPECT_GT(most, 1);  // a map with more than one shortest way among them
}

TEST_F(ReportsTest, TrapsNameTheMovesIntoAPitAndNothingElse)
{
    // A pit two cells deep under a low ceiling: one Up Block lifts him one
    // cell, and on it he can build nothing more.
    const SolveReport r = load({"##########", "#...@...X#", "###.######", "###.######", "##########"});
    ASSERT_EQ(r.outcome, SolveOutcome::solved);
    const TrapResult t = find_traps(*at_rest(r), {});
    ASSERT_EQ(t.end, SearchEnd::found);
    EXPECT_GT(t.dead, 0);
    bool from_right = false, from_left = false;
    for (const TrapEntry &e : t.entries) {
        EXPECT_EQ(e.to_x, 3) << move_name(e.move) << " from (" << e.from_x << ", " << e.from_y << ")";
        EXPECT_EQ(e.to_y, 13);
        from_right |= e.from_x == 4 && e.move == Move::left;
        from_left |= e.from_x == 2 && e.move == Move::right;
    }
    EXPECT_TRUE(from_right && from_left);

    // With the pit filled by a tile there is no trap at all.
    const SolveReport safe = load({"##########", "#...@...X#", "##########", "##########"});
    const TrapResult none = find_traps(*at_rest(safe), {});
    EXPECT_EQ(none.end, SearchEnd::found);
    EXPECT_EQ(none.dead, 0);
    EXPECT_TRUE(none.entries.empty());
}

TEST_F(ReportsTest, AblationSaysWhichSpecialCellsTheSolutionNeeds)
{
    struct Case {
        const char *name;
        std::vector<std::string> rows;
        std::string header;
        std::string kind;
        bool needed;
    } cases[] = {
        // The crumbling floor is the way down; as tile it bars it.
        {"a crumbling way down", {"!!!!!!", ".@....", "!!%!!!", "!!.!!!", "!!X!!!"}, "", "Crumbling Block", true},
        // A Restriction Block far from the way changes nothing.
        {"a red block aside", {".@...X.....u", "############"}, "", "Up Restriction Block", false},
        {"a teleport out of a closed room",
         {"#####.....######", "#...#.....#....#", "#.@.#.....#..X.#", "#!!!#.....######", "################"},
         "teleport: 3 12 -> 12 12", "teleports", true},
    };
    for (const Case &c : cases) {
        const SolveReport r = load(c.rows, c.header);
        const AblationResult a = ablate(*r.loaded, {});
        const AblationRow *row = nullptr;
        for (const AblationRow &x : a.rows)
            if (x.kind == c.kind) row = &x;
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_TRUE(row->decided) << c.name;
        EXPECT_EQ(row->needed, c.needed) << c.name;
    }
}

TEST_F(ReportsTest, CarelessPlayIsRepeatableAndWhatFinishesReplaysToTheExit)
{
    const SolveReport r = load({"..........X", ".@.......##", "###########"});
    ASSERT_EQ(r.outcome, SolveOutcome::solved);
    const CheeseResult first = cheese(*r.loaded, 7, 4, 3000);
    const CheeseResult again = cheese(*r.loaded, 7, 4, 3000);
    ASSERT_EQ(first.plays.size(), 16u);
    for (size_t i = 0; i < first.plays.size(); i++) {
        EXPECT_EQ(first.plays[i].name, again.plays[i].name);
        EXPECT_EQ(first.plays[i].ending, again.plays[i].ending);
    }
    // Walking right and building above at every cell climbs the step to the exit.
    int finished = 0;
    for (const CheesePlay &p : first.plays) {
        if (!p.finished) continue;
        finished++;
        SolveReport play = r;
        play.keys = p.keys;
        auto movie = std::make_unique<MovieFields>();
        std::string error;
        ASSERT_TRUE(solution_movie(play, *movie, error)) << error;
        EXPECT_EQ(replay_solution(*movie).end, SimEnd::exit) << p.name;
    }
    EXPECT_EQ(finished, first.finished);
    EXPECT_GT(finished, 0);
}

} // namespace
} // namespace mox::test
