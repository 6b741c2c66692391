// Movies played as autoscripts: run_autoscript and play_movie_tick, through
// the simulator engine and tick by tick.
#include <allegro.h>
#include <gtest/gtest.h>

#include "game/core/game_state.h"
#include "level/current_set.h"
#include "level/level.h"
#include "game/player/play_map.h"
#include "game/player/player.h"
#include "game/script/movie.h"
#include "game/script/play_tick.h"
#include "level/text_reader.h"
#include "tests/player/sim_fixture.h"

namespace mox::test {
namespace {

using MoviePlaybackTest = SimTest;
const std::vector<std::string> FLOOR = {"", "####################", ""};

bool any_bound_key_down()
{
    for (Action a : {Action::up, Action::down, Action::left, Action::right, Action::act})
        if (key[player.keys[a]]) return true;
    return false;
}

// The movie names its own folder and map and puts Mox where it recorded him,
// over whatever the map says, with its own cells.
TEST_F(MoviePlaybackTest, FirstTickRestoresTheRecordedStart)
{
    dir.write("data/levels/other/.keep", "");
    const SimRun run = simulate(map_text(FLOOR, "start: 1 12"), "start: 256 384\nfacing: left\ncell: 12 5 -5\n"
                                                                 "keys:\nwait 5\n",
                                true);
    EXPECT_STREQ(level_dir, "data/levels/test/");
    EXPECT_EQ(run.at(-1).player.x, 32);
    EXPECT_EQ(run.at(-1).player.fading, 0);       // the appear neither runs nor holds the movie
    EXPECT_EQ(run.at(-1).player.fading_in, -1);   // but stays marked
    EXPECT_EQ(run.at(-1).player.stats.restarts, 1);
    EXPECT_EQ(run.at(0).player.x, 256);
    EXPECT_EQ(run.at(0).player.facing, 1);
    EXPECT_EQ(run.at(0).cells, (std::vector<std::array<int, 3>>{{12, 5, CELL_ALL_RESTRICTION}}));
}

// A movie cut before its folder and map lines plays on the map in play, not
// on the map of the movie before it.
TEST_F(MoviePlaybackTest, AMovieWithoutItsMapLinesPlaysOnTheMapInPlay)
{
    simulate(map_text(FLOOR), "keys:\nwait 1\n", true);
    std::string other = dir.read("data/levels/test/t.map");
    other.replace(other.find("t.map"), 5, "o.map");  // its own name
    dir.write("data/levels/other/o.map", other);
    copy_text(level_dir, sizeof level_dir, "data/levels/other/");
    load_map_for_play("o.map");
    dir.write("cut.nmv", "");
    run_autoscript("cut.nmv");
    EXPECT_STREQ(level_dir, "data/levels/other/");
    EXPECT_STREQ(level.file_name, "o.map");
    EXPECT_EQ(movie.movie_length, 0);
}

TEST_F(MoviePlaybackTest, EndReleasesTheKeysAndEnablesInput)
{
    const SimRun run = simulate(map_text(FLOOR), "keys:\nright+action+up 3\n", true);
    EXPECT_EQ(run.result.end, SimEnd::movie_end);
    EXPECT_EQ(run.result.t, 3);
    EXPECT_EQ(run.last().player.input_enabled, -1);
    EXPECT_EQ(movie.movie_playing, 0);
    EXPECT_FALSE(any_bound_key_down());
}

// Playback waits while Mox fades. The appear cancelled by the movie's start is
// still marked, so the teleport's vanish runs as a 7-tick opaque appear step;
// the arrival's appear then takes its full 42 ticks.
TEST_F(MoviePlaybackTest, WaitsThroughATeleportsFades)
{
    const SimRun run = simulate(map_text(FLOOR, "teleport: 2 12 -> 8 12"), "keys:\nright 16\nwait 1\n", true);
    const int caught = run.first([](const SimTick &s) { return s.player.teleporting != 0; });
    ASSERT_EQ(caught, 17);
    for (int t = caught; t <= caught + 7; t++) ASSERT_EQ(run.at(t).player.alpha, 255) << "tick " << t;
    EXPECT_EQ(run.at(caught + 7).player.x, 256);
    EXPECT_EQ(run.result.end, SimEnd::movie_end);
    EXPECT_EQ(run.result.t, caught + 7 + 42);
}

// F3 stops playback at once, leaves Mox where he is with his own keys still
// off, and a held F3 stops no later movie until it has been released.
TEST_F(MoviePlaybackTest, F3StopsPlaybackOncePerPress)
{
    simulate(map_text(FLOOR), "keys:\nright 100\n", false, 1);
    PlayHooks hooks;
    auto tick = [&] { play_tick(hooks); };
    run_autoscript(movie_path().c_str());
    for (int i = 0; i < 10; i++) tick();
    key[KEY_F3] = -1;
    tick();
    EXPECT_EQ(movie.movie_playing, 0);
    EXPECT_EQ(movie.movie_pos, 0);
    EXPECT_FALSE(any_bound_key_down());
    EXPECT_EQ(player.input_enabled, 0);
    const int stopped_x = player.x;
    key[player.keys[Action::left]] = -1;  // Mox's own keys stay off
    for (int i = 0; i < 40; i++) tick();
    key[player.keys[Action::left]] = 0;
    EXPECT_GE(player.x, stopped_x);
    EXPECT_EQ(player.facing, 0);

    run_autoscript(movie_path().c_str());  // F3 still held
    for (int i = 0; i < 5; i++) tick();
    EXPECT_EQ(movie.movie_playing, -1);
    key[KEY_F3] = 0;
    tick();
    key[KEY_F3] = -1;
    tick();
    EXPECT_EQ(movie.movie_playing, 0);
    key[KEY_F3] = 0;
}

} // namespace
} // namespace mox::test
