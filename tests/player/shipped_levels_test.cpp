// Every map of the default set has a solution movie that reaches its exit
// with the real rules; a rule change that breaks a shipped level shows here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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

} // namespace
