// Solving from a moment of play: the answers agree with the map's own
// solution, traps say "unreachable", budgets and the cancel flag stop the
// search, and it runs on its own copies on several threads at once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include "game/player/player.h"
#include "game/solver/rest_solve.h"
#include "game/solver/solver.h"
#include "level/level.h"
#include "level/current_set.h"
#include "level/map_text.h"
#include "tests/support/test_support.h"

namespace mox::test {
namespace {

// The map as solve_map loaded it into the game's globals, with Mox at rest.
std::unique_ptr<Board> start_board(const std::string &path, SolveReport &solved)
{
    solved = solve_map(path, {});
    auto b = std::make_unique<Board>(Board{player.state(), level});
    int ticks = 0;
    EXPECT_EQ(settle(*b, ticks), End::rest) << path;
    return b;
}

std::vector<Move> moves_of(const std::vector<SolutionStep> &steps)
{
    std::vector<Move> moves;
    for (const SolutionStep &s : steps) moves.push_back(s.move);
    return moves;
}

// A map as text from its lowest rows, padded to 20 cells.
void write_crafted(const ScratchDir &dir, const std::vector<std::string> &bottom_rows)
{
    std::string text = "name: Test\nfile: t.map\nnext: end\nsolid:\n";
    for (size_t i = bottom_rows.size(); i < MAP_H; i++) text += std::string(MAP_W, '.') + "\n";
    for (const std::string &row : bottom_rows) text += row + std::string(MAP_W - row.size(), '.') + "\n";
    MapFields m;
    std::string error;
    ASSERT_TRUE(map_from_text(text, m, error)) << error;
    dir.write("data/levels/test/.keep", "");
    ASSERT_TRUE(write_map_file("data/levels/test/t.map", m));
}

TEST(RestSolve, FromAnyRestOnTheWayTheRestOfTheFewestMovesIsFound)
{
    for (const char *name : {"level6.map", "level17.map", "level23.map"}) {
        const std::string path = std::string(DEFAULT_LEVEL_DIR) + name;
        SolveReport solved;
        const auto start = start_board(path, solved);
        ASSERT_EQ(solved.outcome, SolveOutcome::solved) << path;
        const std::vector<Move> all = moves_of(solved.steps);
        for (size_t done : {size_t{0}, all.size() / 2, all.size() - 1}) {
            auto b = std::make_unique<Board>(*start);
            int ticks = 0;
            for (size_t i = 0; i < done; i++) ASSERT_EQ(play_move(*b, all[i], ticks, nullptr), End::rest);
            const RestAnswer a = solve_from_rest(b->mox, b->level, {});
            ASSERT_EQ(a.verdict, RestVerdict::moves) << path << " after " << done << ": " << a.error;
            EXPECT_EQ(a.steps.size(), all.size() - done) << path << " after " << done;
            // The keys it returns play those moves to the exit.
            Board replay = *b;
            End end = End::rest;
            for (size_t t = 0; t < a.keys.size() && end == End::rest; t++) end = tick_board(replay, a.keys[t]);
            for (int t = 0; t < 200 && end == End::rest; t++) end = tick_board(replay, 0);
            EXPECT_EQ(end, End::exit) << path << " after " << done;
        }
    }
}

TEST(RestSolve, ATrapIsUnreachableAndMoxOnHisWaySettlesFirst)
{
    ScratchDir dir;
    // A pit two cells deep on his left: one Up Block lifts him one cell, and
    // on it he can build nothing more.
    write_crafted(dir, {"....@....X", "###.######", "###.######", "##########"});
    SolveReport solved;
    const auto start = start_board("data/levels/test/t.map", solved);
    ASSERT_EQ(solved.outcome, SolveOutcome::solved);

    auto b = std::make_unique<Board>(*start);
    int ticks = 0;
    ASSERT_EQ(play_move(*b, Move::left, ticks, nullptr), End::rest);
    EXPECT_EQ(b->mox.y / TILE_SIZE, 13);
    RestAnswer a = solve_from_rest(b->mox, b->level, {});
    EXPECT_EQ(a.verdict, RestVerdict::unreachable);
    EXPECT_EQ(a.end, SearchEnd::unreachable);

    // Mid-step toward the exit: he comes to rest first, then walks on.
    b = std::make_unique<Board>(*start);
    for (int t = 0; t < 5; t++) tick_board(*b, HOLD_RIGHT);
    ASSERT_NE(b->mox.walking, 0);
    a = solve_from_rest(b->mox, b->level, {});
    ASSERT_EQ(a.verdict, RestVerdict::moves);
    EXPECT_GT(a.settle_ticks, 0);
    EXPECT_EQ(a.steps.size(), 4u);
}

// An exit in the sky over an open floor: no verdict within a small budget.
class OpenSky : public ::testing::Test {
protected:
    void SetUp() override
    {
        write_crafted(dir, {"...................X", "", "", "", "", "", "", "", "", "", "", "", ".@",
                            "####################"});
        SolveReport solved;
        SolveBudget tiny;
        tiny.states = 10;
        solved = solve_map("data/levels/test/t.map", tiny);
        board = std::make_unique<Board>(Board{player.state(), level});
        int ticks = 0;
        settle(*board, ticks);
    }

    ScratchDir dir;
    std::unique_ptr<Board> board;
};

TEST_F(OpenSky, BudgetsAndTheCancelFlagLeaveItUndecided)
{
    SearchLimits limits;
    limits.states = 3000;
    RestAnswer a = solve_from_rest(board->mox, board->level, limits);
    EXPECT_EQ(a.verdict, RestVerdict::not_decided);
    EXPECT_EQ(a.end, SearchEnd::out_of_states);

    std::atomic<bool> cancel{true};
    limits = {};
    limits.cancel = &cancel;
    a = solve_from_rest(board->mox, board->level, limits);
    EXPECT_EQ(a.end, SearchEnd::cancelled);
    EXPECT_EQ(a.verdict, RestVerdict::not_decided);

    // Cancelled from another thread while it runs: it stops promptly.
    cancel = false;
    limits.states = 1LL << 40;
    limits.seconds = 60;
    const auto began = std::chrono::steady_clock::now();
    std::thread worker([&] { a = solve_from_rest(board->mox, board->level, limits); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    cancel = true;
    worker.join();
    EXPECT_EQ(a.end, SearchEnd::cancelled);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(), 5.0);
}

TEST(RestSolve, SearchesAtOnceOnSeveralThreadsGiveTheSameAnswersAndTouchNoGlobal)
{
    const std::string path = std::string(DEFAULT_LEVEL_DIR) + "level23.map";
    SolveReport solved;
    const auto start = start_board(path, solved);
    ASSERT_EQ(solved.outcome, SolveOutcome::solved);
    const MoxState player_before = player.state();
    Layer solid_before;
    std::memcpy(solid_before, level.solid, sizeof solid_before);

    const RestAnswer alone = solve_from_rest(start->mox, start->level, {});
    RestAnswer answers[3];
    std::vector<std::thread> threads;
    for (RestAnswer &a : answers) threads.emplace_back([&] { a = solve_from_rest(start->mox, start->level, {}); });
    for (std::thread &t : threads) t.join();
    for (const RestAnswer &a : answers) {
        EXPECT_EQ(a.verdict, RestVerdict::moves);
        EXPECT_EQ(moves_of(a.steps), moves_of(alone.steps));
        EXPECT_EQ(a.keys, alone.keys);
    }
    EXPECT_EQ(std::memcmp(&player_before, &player.state(), sizeof player_before), 0);
    EXPECT_EQ(std::memcmp(solid_before, level.solid, sizeof solid_before), 0);
}

} // namespace
} // namespace mox::test
