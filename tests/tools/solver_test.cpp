// The solver's answers on small crafted maps, on damaged maps and on every
// level the game ships; each solution it finds is played back through the
// simulator's engine here as well.
#include <gtest/gtest.h>

#include <memory>

#include "game/solver/solver.h"
#include "level/current_set.h"
#include "level/level_sets.h"
#include "level/map_text.h"
#include "tests/support/test_support.h"
#include "tools/moxsolve/solution_check.h"

namespace mox::test {
namespace {

// A map as text from its lowest rows ('@' start, 'X' exit): rows are padded
// to 20 cells and empty rows are added on top.
std::string crafted(const std::vector<std::string> &bottom_rows, const std::string &header = "")
{
    std::string text = "name: Test\nfile: t.map\nnext: end\n" + header + "\nsolid:\n";
    for (size_t i = bottom_rows.size(); i < MAP_H; i++) text += std::string(MAP_W, '.') + "\n";
    for (const std::string &row : bottom_rows) text += row + std::string(MAP_W - row.size(), '.') + "\n";
    return text;
}

class SolverTest : public ::testing::Test {
protected:
    // Writes the map into data/levels/test/t.map and solves it.
    SolveReport solve(const std::string &text, SolveBudget budget = {})
    {
        MapFields m;
        std::string error;
        EXPECT_TRUE(map_from_text(text, m, error)) << error;
        dir.write("data/levels/test/.keep", "");
        EXPECT_TRUE(write_map_file("data/levels/test/t.map", m));
        return solve_map("data/levels/test/t.map", budget);
    }

    ScratchDir dir;
};

// Replays the report's solution as a movie; "exit" is the only good answer.
void expect_replay_reaches_exit(const SolveReport &r, const std::string &what)
{
    auto movie = std::make_unique<MovieFields>();
    std::string error;
    ASSERT_TRUE(solution_movie(r, *movie, error)) << what << ": " << error;
    const SimResult replay = replay_solution(*movie);
    EXPECT_EQ(replay.end, SimEnd::exit) << what << ": " << replay.error;
}

bool uses(const SolveReport &r, Move move)
{
    for (const SolutionStep &s : r.steps)
        if (s.move == move) return true;
    return false;
}

TEST_F(SolverTest, CraftedMapsGetTheirFewestMoves)
{
    struct Case {
        const char *name;
        std::vector<std::string> rows;
        std::string header;
        SolveOutcome outcome;
        int moves;          // -1: not checked
        Move needed;        // a move the solution must use
    } cases[] = {
        // Walking into the gap falls off the map: a Down Block must fill it.
        {"a gap to fill", {".@...X", "###.##", "###.##"}, "", SolveOutcome::solved, 5, Move::act_below},
        {"a wall to climb", {".@.#.X", "######"}, "", SolveOutcome::solved, 5, Move::act_above},
        // Mox faces right at the start: turning costs the first move.
        {"an exit behind him", {"X.@", "###"}, "", SolveOutcome::solved, 2, Move::left},
        // Walled in: only the teleport leads out.
        {"a teleport into a closed room",
         {"#####.....######", "#...#.....#....#", "#.@.#.....#..X.#", "#!!!#.....######", "################"},
         "teleport: 3 12 -> 12 12", SolveOutcome::solved, 2, Move::right},
        {"a crumbling block to fall through", {"!!!!!!", ".@....", "!!%!!!", "!!.!!!", "!!X!!!"}, "",
         SolveOutcome::solved, 3, Move::left},
        // Restriction blocks under him and walls around: nothing to build with.
        {"an unreachable exit", {"#####", "#...#", "#.@.#", "#!!!#", "#####.........X"}, "",
         SolveOutcome::unreachable, -1, Move::right},
        {"a start over nothing", {"....", ".@..X"}, "", SolveOutcome::unreachable, -1, Move::right},
    };
    for (const Case &c : cases) {
        const SolveReport r = solve(crafted(c.rows, c.header));
        EXPECT_EQ(r.outcome, c.outcome) << c.name << ": " << r.error;
        if (c.outcome != SolveOutcome::solved || r.outcome != SolveOutcome::solved) continue;
        EXPECT_EQ(static_cast<int>(r.steps.size()), c.moves) << c.name << ": " << moves_summary(r.steps);
        EXPECT_TRUE(uses(r, c.needed)) << c.name << ": " << moves_summary(r.steps);
        expect_replay_reaches_exit(r, c.name);
    }
}

TEST_F(SolverTest, TheBudgetsStopTheSearchAndSaySo)
{
    // A level whose search takes some 30000 states and half a second.
    const std::string map = std::string(DEFAULT_LEVEL_DIR) + "level33.map";
    SolveBudget states;
    states.states = 2000;
    SolveReport r = solve_map(map, states);
    EXPECT_EQ(r.outcome, SolveOutcome::out_of_states);
    EXPECT_EQ(r.states, 2000);
    SolveBudget time;
    time.seconds = 0.05;
    r = solve_map(map, time);
    EXPECT_EQ(r.outcome, SolveOutcome::out_of_time);
    EXPECT_GT(r.states, 0);
}

TEST_F(SolverTest, MapsThatCannotBePlayedGetAClearMessage)
{
    dir.write("data/levels/test/folder.map/.keep", "");
    dir.write("data/levels/test/cut.map", "Cut\ncut.map\nend\n1\n12\n19\n");
    struct Case {
        const char *name;
        std::string map;  // text of a map to write, or "" to solve the path as it is
        std::string path;
        const char *message;
    } cases[] = {
        {"a missing file", "", "data/levels/test/none.map", "cannot open the map: data/levels/test/none.map"},
        {"a folder", "", "data/levels/test/folder.map", "a folder, not a map"},
        {"a path ending in a slash", "", "data/levels/test/", "not a map file"},
        {"a file cut short", "", "data/levels/test/cut.map", "cannot read the map in full"},
        {"an exit outside the grid", crafted({".@", "###"}, "exit: 25 3"), "", "the exit (25, 3) lies outside"},
        {"a start outside the grid", crafted({"...X", "###"}, "start: -1 3"), "", "the start (-1, 3) lies outside"},
        {"a start inside a wall", crafted({"...X", "###"}, "start: 1 14"), "", "the start (1, 14) is inside a wall"},
    };
    for (const Case &c : cases) {
        SolveReport r;
        if (c.map.empty()) {
            r = solve_map(c.path, {});
        } else {
            r = solve(c.map);
        }
        EXPECT_EQ(r.outcome, SolveOutcome::bad_map) << c.name;
        EXPECT_NE(r.error.find(c.message), std::string::npos) << c.name << ": " << r.error;
    }
}

TEST_F(SolverTest, StepsNameTheFallsAndTeleportsInsideAMove)
{
    // Through a teleport into a closed room; then off a ledge to the exit.
    const SolveReport r = solve(crafted({"#####.....######", "#...#.....#.....", "#.@.#.....#.##..",
                                          "#!!!#.....#.##X.", "################"},
                                         "teleport: 3 12 -> 12 11"));
    ASSERT_EQ(r.outcome, SolveOutcome::solved) << r.error;
    std::vector<MoveEvent> events;
    for (const SolutionStep &s : r.steps) events.insert(events.end(), s.events.begin(), s.events.end());
    ASSERT_GE(events.size(), 2u) << moves_summary(r.steps);
    EXPECT_EQ(events[0].kind, MoveEvent::teleport);
    EXPECT_EQ(std::vector<int>({events[0].from_x, events[0].from_y, events[0].to_x, events[0].to_y}),
              std::vector<int>({3, 12, 12, 11}));
    EXPECT_EQ(events.back().kind, MoveEvent::fall);
    EXPECT_EQ(std::vector<int>({events.back().to_x, events.back().to_y}), std::vector<int>({14, 13}));
}

// Every map of the default chain, and the credits level that follows it, is
// solved within the default budget; the chain itself must reach "end".
TEST_F(SolverTest, EveryShippedLevelIsSolvedWithinTheBudget)
{
    ChainEnd end;
    std::vector<std::string> maps = chain_maps(DEFAULT_LEVEL_DIR, DEFAULT_FIRST_MAP, &end);
    EXPECT_EQ(end, ChainEnd::end);
    maps.push_back("credits.map");
    for (const std::string &name : maps) {
        const std::string path = std::string(DEFAULT_LEVEL_DIR) + name;
        const SolveReport r = solve_map(path, {});
        EXPECT_EQ(r.outcome, SolveOutcome::solved) << path << " after " << r.states << " states: " << r.error;
        if (r.outcome == SolveOutcome::solved) expect_replay_reaches_exit(r, path);
    }
}

} // namespace
} // namespace mox::test
