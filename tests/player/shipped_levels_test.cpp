// The levels the game ships, played with the real rules: every map of each
// shipped chain (the default set and the optional sets) has a stored solution
// (a movie and its text) that reaches the exit, the credits level's fixture
// solution does too, and from the default set's third map on (every map of an
// optional set) no level is finished by holding one direction key. The
// credits movie shows off every ability while the roll passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "level/cells.h"
#include "level/current_set.h"
#include "level/level_sets.h"
#include "level/map_file.h"
#include "tools/movietext/movie_text.h"
#include "tools/moxsim/sim_engine.h"
#include "tests/support/shipped_sets.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;

std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string stem(const std::string &map_name) { return fs::path(map_name).stem().string(); }

// How a played movie ended, and the cell Mox was in last.
struct Played {
    SimResult result;
    int cell_x = 0, cell_y = 0;
};

std::ostream &operator<<(std::ostream &out, const Played &p)
{
    return out << "ended \"" << sim_end_name(p.result.end) << "\" in tick " << p.result.t << " in cell (" << p.cell_x
               << ", " << p.cell_y << ") " << p.result.error;
}

Played play(const std::string &path, int tick_limit = 0)
{
    Played p;
    p.result = run_simulation({path, false, tick_limit}, [&](const SimTick &t) {
        p.cell_x = t.player.x / TILE_SIZE;
        p.cell_y = t.player.y / TILE_SIZE;
    });
    return p;
}

class ShippedLevels : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(mox::test::load_game_data()); }
    mox::test::ScratchDir dir;
};

// The fewest levels each shipped set holds: the default set and the hard set
// "Deep Dreams" as they ship, any other set at least one.
size_t least_levels(const mox::test::ShippedChain &chain)
{
    if (chain.original) return 30;
    if (chain.name == "Deep Dreams") return 12;
    return 1;
}

// Each stored movie is what its text compiles to, and plays to the exit.
TEST_F(ShippedLevels, EveryLevelsSolutionReachesTheExit)
{
    const std::vector<mox::test::ShippedChain> chains = mox::test::shipped_chains();
    ASSERT_GE(chains.size(), 2u);
    for (const mox::test::ShippedChain &chain : chains) {
        ASSERT_TRUE(chain.complete) << chain.name << ": the chain does not reach \"end\"";
        ASSERT_GE(chain.maps.size(), least_levels(chain)) << chain.name;
        for (const std::string &map : chain.maps) {
            const std::string movie_path = chain.solutions + stem(map) + ".nmv";
            auto stored = std::make_unique<MovieFields>();
            ASSERT_EQ(read_movie_file(movie_path.c_str(), *stored), MovieReadResult::complete) << movie_path;
            EXPECT_STREQ(stored->map_name, map.c_str()) << movie_path;
            EXPECT_EQ(stored->level_folder, chain.dir) << movie_path;
            auto compiled = std::make_unique<MovieFields>();
            std::string error;
            ASSERT_TRUE(movie_from_text(read_file(chain.solutions + stem(map) + ".txt"), *compiled, error))
                << map << ": " << error;
            EXPECT_EQ(movie_to_text(*compiled), movie_to_text(*stored)) << map << ": the movie and its text differ";
            const Played p = play(movie_path);
            EXPECT_EQ(p.result.end, SimEnd::exit) << movie_path << " " << p;
        }
    }
}

// The solution of the credits level is kept as text among the test fixtures.
TEST_F(ShippedLevels, EveryFixtureSolutionReachesTheExit)
{
    int played = 0;
    for (const auto &entry : fs::directory_iterator(mox::test::repo_path("tests/fixtures/solutions"))) {
        auto movie = std::make_unique<MovieFields>();
        std::string error;
        ASSERT_TRUE(movie_from_text(read_file(entry.path().string()), *movie, error)) << entry.path() << ": " << error;
        const std::string path = dir.path() + "/solution.nmv";
        ASSERT_TRUE(write_movie_file(path.c_str(), *movie));
        const Played p = play(path);
        EXPECT_EQ(p.result.end, SimEnd::exit) << entry.path() << " " << p;
        played++;
    }
    EXPECT_GE(played, 1);
}

// Holding right (or left) from the start, for longer than any level takes,
// never reaches the exit of a puzzle: each one asks for more.
TEST_F(ShippedLevels, NoLaterLevelIsFinishedByHoldingOneDirection)
{
    for (const mox::test::ShippedChain &chain : mox::test::shipped_chains()) {
        for (size_t i = chain.original ? 2 : 0; i < chain.maps.size(); i++) {
            auto map = std::make_unique<MapFields>();
            const std::string map_path = chain.dir + chain.maps[i];
            ASSERT_EQ(read_map_file(map_path.c_str(), *map), MapReadResult::complete) << map_path;
            for (const bool right : {true, false}) {
                auto movie = std::make_unique<MovieFields>();
                snprintf(movie->level_folder, sizeof movie->level_folder, "%s", chain.dir.c_str());
                snprintf(movie->map_name, sizeof movie->map_name, "%s", chain.maps[i].c_str());
                movie->start_pixel_x = map->start_x * TILE_SIZE;
                movie->start_pixel_y = map->start_y * TILE_SIZE;
                std::memcpy(movie->start_cells, map->solid, sizeof movie->start_cells);
                movie->movie_length = MOVIE_MAX_TICKS;
                for (int t = 0; t < MOVIE_MAX_TICKS; t++) (right ? movie->right_keys : movie->left_keys)[t] = 1;
                const std::string path = dir.path() + "/hold.nmv";
                ASSERT_TRUE(write_movie_file(path.c_str(), *movie));
                const Played p = play(path, MOVIE_MAX_TICKS);
                EXPECT_NE(p.result.end, SimEnd::exit) << map_path << (right ? " holding right " : " holding left ") << p;
                EXPECT_NE(p.result.end, SimEnd::error) << map_path << " " << p;
            }
        }
    }
}

// The credits movie plays the credits level while the roll passes (2800
// ticks): it builds and destroys each kind of block, crumbles a Crumbling
// Block, takes a teleport, walks and falls, all in the left half that the
// roll leaves free, and leaves Mox in play, neither in the exit nor off the
// map.
TEST(CreditsMovie, ShowsOffEveryAbilityForTheWholeRoll)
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
