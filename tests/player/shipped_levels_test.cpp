// Every map of the default set has a solution movie that reaches its exit
// with the real rules; a rule change that breaks a shipped level shows here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <fstream>
#include <sstream>

#include "level/cells.h"
#include "level/data_index.h"
#include "tools/movietext/movie_text.h"
#include "tools/moxsim/sim_engine.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;

TEST(ShippedLevels, EverySolutionMovieReachesTheExit)
{
    ASSERT_TRUE(mox::test::load_game_data());
    mox::test::ScratchDir dir;
    int solved = 0;
    for (const auto &entry : fs::directory_iterator(mox::test::repo_path("tests/fixtures/solutions"))) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        MovieFields movie;
        std::string error;
        ASSERT_TRUE(movie_from_text(text.str(), movie, error)) << entry.path() << ": " << error;
        const std::string path = dir.path() + "/solution.nmv";
        ASSERT_TRUE(write_movie_file(path.c_str(), movie));
        int last_x = 0;
        const SimResult result = run_simulation({path, false, 0}, [&](const SimTick &t) { last_x = t.player.x; });
        EXPECT_EQ(result.end, SimEnd::exit) << entry.path() << " ended at tick " << result.t << " with x " << last_x;
        solved++;
    }
    // One solution per map of the default set.
    int maps = 0;
    for (const auto &entry : fs::directory_iterator(mox::test::repo_path("data/levels/original levels")))
        if (entry.path().extension() == ".map") maps++;
    EXPECT_EQ(solved, maps);
}

// The credits movie plays the credits level while the roll passes (2800
// ticks): it builds and destroys each kind of block, crumbles a Crumbling
// Block, takes a teleport, walks and falls, all in the left half that the
// roll leaves free, and leaves Mox in play, neither in the exit nor off the
// map.
TEST(ShippedLevels, TheCreditsMovieShowsOffEveryAbilityForTheWholeRoll)
{
    ASSERT_TRUE(mox::test::load_game_data());
    mox::test::ScratchDir dir;
    std::map<std::pair<int, int>, int> layer;
    std::map<int, int> built, removed;  // by the cell's code
    int teleports = 0, fall_ticks = 0, steps = 0, max_x = 0;
    bool was_teleporting = false;
    const SimResult result =
        run_simulation({"data/levels/original levels/credits.nmv", true, 6000}, [&](const SimTick &t) {
            for (const auto &cell : t.cells) {
                int &code = layer.try_emplace({cell[0], cell[1]}, CELL_EMPTY).first->second;
                if (t.t >= 0 && cell[2] == CELL_EMPTY) removed[code]++;
                if (t.t >= 0 && cell[2] != CELL_EMPTY) built[cell[2]]++;
                code = cell[2];
            }
            teleports += t.player.teleporting && !was_teleporting;
            was_teleporting = t.player.teleporting != 0;
            fall_ticks += t.player.falling != 0;
            steps = t.player.stats.steps_taken;
            max_x = std::max(max_x, t.player.x);
        });
    EXPECT_EQ(result.end, SimEnd::movie_end) << sim_end_name(result.end) << " at tick " << result.t;
    EXPECT_GE(result.t, 2700);
    for (int code : {CELL_STANDING_BLOCK, CELL_UP_BLOCK, CELL_DOWN_BLOCK}) {
        EXPECT_GT(built[code], 0) << code;
        EXPECT_GT(removed[code], 0) << code;
    }
    EXPECT_GT(removed[CELL_CRUMBLING], 0);
    EXPECT_GT(teleports, 0);
    EXPECT_GT(steps, 20);
    EXPECT_GT(fall_ticks, 100);
    EXPECT_LE(max_x, 288) << "Mox stays in columns 0..9";
}

} // namespace
