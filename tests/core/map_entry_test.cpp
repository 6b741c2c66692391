// The one way into a map: what each way resets and what it keeps.
#include <allegro.h>
#include <gtest/gtest.h>
#include <string>

#include "game/core/banner.h"
#include "game/core/game_state.h"
#include "game/core/map_entry.h"
#include "game/player/play_map.h"
#include "game/player/player.h"
#include "game/script/movie.h"
#include "game/script/text_box.h"
#include "game/script/tutorial.h"
#include "game/story/credits.h"
#include "level/current_set.h"
#include "level/level.h"
#include "level/text_reader.h"
#include "tests/support/headless_game.h"
#include "tests/support/test_support.h"

namespace {

class MapEntryTest : public mox::test::HeadlessGame {
protected:
    mox::test::ScratchDir dir;
};

struct Entry {
    MapEntry how;
    const char *what;
    const char *folder;
    const char *map;
    bool keeps_stats, keeps_facing, starts_banner;
    int in_progress_after;  // with a game in progress before
};

TEST_F(MapEntryTest, EachWayResetsPlayAndKeepsWhatItShould)
{
    const Entry entries[] = {
        {MapEntry::new_game, "new game", DEFAULT_LEVEL_DIR, "level1.map", false, false, true, -1},
        {MapEntry::loaded_game, "loaded game", DEFAULT_LEVEL_DIR, "level1.map", false, false, true, -1},
        {MapEntry::level_set, "level set", DEFAULT_LEVEL_DIR, "level1.map", false, false, true, 0},
        {MapEntry::lesson, "lesson", TUTORIAL_DIR, "lesson2.map", false, false, false, 0},
        {MapEntry::next_level, "next level", DEFAULT_LEVEL_DIR, "level2.map", false, true, true, -1},
        {MapEntry::credits, "credits", DEFAULT_LEVEL_DIR, CREDITS_MAP, false, false, true, -1},
        {MapEntry::restart, "restart", DEFAULT_LEVEL_DIR, "level1.map", true, true, false, -1},
    };
    for (const Entry &e : entries) {
        SCOPED_TRACE(e.what);
        make_default_set_current(true);
        load_map_for_play("level1.map");
        // Play under way on level 1: Mox moved and turned, counted steps, a
        // message showing, the credits on, keys held and rebound.
        player.x += 3 * TILE_SIZE;
        player.facing = 1;
        player.stats = GameStats();
        player.stats.steps_taken = 5;
        text_box.say("Hello", 0, 0, 0, -1);
        credits.running = -1;
        banner.active = 0;
        game_in_progress = -1;
        player.keys[Action::up] = KEY_W;
        key[KEY_Q] = 1;
        player.action_latch = -1;
        confirm_latch = -1;
        if (e.how == MapEntry::lesson) {
            tutorial_lesson = 2;
            tutorial_step = 1;
        }

        copy_text(level_dir, sizeof level_dir, e.folder);
        enter_map(e.how, e.map);

        EXPECT_STREQ(level.file_name, e.map);
        EXPECT_EQ(player.x, level.start_x * TILE_SIZE);
        EXPECT_EQ(player.y, level.start_y * TILE_SIZE);
        EXPECT_NE(player.fading_in, 0) << "Mox appears";
        EXPECT_FALSE(text_box.is_active());
        EXPECT_EQ(player.stats.steps_taken, e.keeps_stats ? 5 : 0);
        // A movie starts by restarting its map: the credits count one too.
        EXPECT_EQ(player.stats.restarts, e.how == MapEntry::restart || e.how == MapEntry::credits ? 1 : 0);
        EXPECT_EQ(player.facing, e.keeps_facing ? 1 : 0);
        EXPECT_EQ(banner_active(), e.starts_banner);
        EXPECT_EQ(game_in_progress, e.in_progress_after);
        EXPECT_EQ(credits.running != 0, e.how == MapEntry::credits);
        EXPECT_EQ(movie.movie_playing != 0, e.how == MapEntry::credits) << "the credits level plays itself";
        EXPECT_EQ(tutorial_lesson, e.how == MapEntry::lesson ? 2 : -1);
        // The keyboard is the player's: what is held stays held, and so do
        // the bindings and the latches waiting for a release.
        EXPECT_EQ(player.keys[Action::up], KEY_W);
        EXPECT_EQ(key[KEY_Q], 1);
        EXPECT_EQ(player.action_latch, -1);
        EXPECT_EQ(confirm_latch, -1);

        stop_movie();
        key[KEY_Q] = 0;
    }
}

// A restart keeps the background where it was; any other way starts it
// afresh.
TEST_F(MapEntryTest, OnlyARestartKeepsTheBackgroundsScroll)
{
    for (MapEntry how : {MapEntry::restart, MapEntry::next_level}) {
        load_map_for_play("level1.map");
        level.scroll_offset = 77;
        enter_map(how, "level1.map");
        EXPECT_EQ(level.scroll_offset, how == MapEntry::restart ? 77 : 0);
    }
}

// A movie that drives Mox holds his keys down: leaving play lets go of them,
// so the next game does not start with Mox walking.
TEST_F(MapEntryTest, LeavingPlayStopsAMovieAndLetsGoOfItsKeys)
{
    for (MapEntry how : {MapEntry::new_game, MapEntry::loaded_game, MapEntry::level_set, MapEntry::lesson}) {
        start_lesson(1);
        ASSERT_NE(tutorial_lesson, -1);
        run_autoscript((std::string(TUTORIAL_DIR) + "lesson_1_1.nmv").c_str());
        ASSERT_NE(movie.movie_playing, 0);
        key[player.keys[Action::right]] = 1;  // as the movie's tick sets it
        make_default_set_current(true);
        enter_map(how, "level1.map");
        EXPECT_EQ(movie.movie_playing, 0);
        EXPECT_EQ(key[player.keys[Action::right]], 0);
    }
}

} // namespace
