// The main loop's pass and the global keys, on a real map of the default set.
#include <allegro.h>
#include <gtest/gtest.h>
#include <string>

#include "game/core/back_buffer.h"
#include "game/core/block_strips.h"
#include "game/core/game_loop.h"
#include "game/core/game_state.h"
#include "game/core/global_keys.h"
#include "game/core/startup.h"
#include "level/ticks.h"
#include "level/current_set.h"
#include "level/level.h"
#include "game/player/player.h"
#include "game/script/movie.h"
#include "tests/support/test_support.h"

namespace {

int frames_presented = 0;
int menu_openings = 0;

class PlayLoopTest : public testing::Test {
protected:
    void SetUp() override
    {
        wire_subsystems();
        player.load_images();
        create_back_buffer();
        // Each frame lets one tick pass, so modal screens (the wipe) go on.
        present_frame = [] {
            frames_presented++;
            tick_counter++;
        };
        frames_presented = menu_openings = 0;
        global_key_hooks.main_menu = [] { menu_openings++; };
        make_default_set_current(true);
        level.load(first_map);
        player.stats = GameStats();
        tutorial_lesson = -1;
        credits_running = 0;
        run_ticks(60);  // Mox has appeared
    }
    void TearDown() override
    {
        for (int k = 0; k < KEY_MAX; k++) key[k] = 0;
        present_frame = copy_back_buffer_to_screen;
        global_key_hooks = GlobalKeyHooks();
        tick_counter = 0;
        destroy_back_buffer();
    }
    static void run_ticks(int n)
    {
        for (int i = 0; i < n; i++) logic_update();
    }

    mox::test::ScratchDir dir;
};

TEST_F(PlayLoopTest, APassCatchesUpEveryPendingTickThenDrawsOneFrame)
{
    tick_counter = 0;
    EXPECT_EQ(main_loop_pass(), 0);
    EXPECT_EQ(frames_presented, 1) << "with nothing pending the loop draws again at once";
    tick_counter = 7;
    const int exit_ticks = level.exit_ticks;
    EXPECT_EQ(main_loop_pass(), 7);
    EXPECT_EQ(frames_presented, 2);
    EXPECT_EQ((exit_ticks + 7) % 6, level.exit_ticks) << "the level ran 7 ticks";
}

TEST_F(PlayLoopTest, HoldingTheRestartKeyRestartsOnce)
{
    key[KEY_R] = 1;
    logic_update();
    EXPECT_TRUE(player.is_fading()) << "Mox vanishes first";
    EXPECT_EQ(player.stats.restarts, 0);
    run_ticks(60);
    EXPECT_EQ(player.stats.restarts, 1) << "once he has vanished the map restarts";
    EXPECT_GT(frames_presented, 15) << "after the block wipe";
    run_ticks(200);
    EXPECT_EQ(player.stats.restarts, 1) << "a held key restarts only once";

    key[KEY_R] = 0;
    logic_update();
    key[KEY_R] = 1;
    run_ticks(120);
    EXPECT_EQ(player.stats.restarts, 2) << "released and pressed again";
}

TEST_F(PlayLoopTest, RestartIsRefusedDuringATutorialAndWhileMoxFades)
{
    tutorial_lesson = 1;
    key[KEY_R] = 1;
    run_ticks(100);
    EXPECT_EQ(player.stats.restarts, 0);
    EXPECT_FALSE(player.is_fading());

    // Right after a load Mox is still appearing: the press is not taken, and
    // it is not remembered for later either (the latch stays clear).
    key[KEY_R] = 0;
    tutorial_lesson = -1;
    level.load(first_map);
    key[KEY_R] = 1;
    logic_update();
    EXPECT_EQ(level.restart_pending, 0);
    key[KEY_R] = 0;
    run_ticks(60);
    EXPECT_EQ(player.stats.restarts, 0);
}

TEST_F(PlayLoopTest, EscOpensTheMenuOncePerPressOnlyWhenInputIsEnabledAndNoCreditsRun)
{
    struct Case {
        int input_enabled, credits;
        int openings;
    } cases[] = {{-1, 0, 1}, {0, 0, 0}, {-1, -1, 0}};
    for (const Case &c : cases) {
        menu_openings = 0;
        esc_latch = 0;
        key[KEY_ESC] = 1;
        for (int i = 0; i < 5; i++) {
            player.input_enabled = c.input_enabled;
            credits_running = c.credits;
            handle_global_keys();
        }
        EXPECT_EQ(menu_openings, c.openings) << "input " << c.input_enabled << " credits " << c.credits;
        key[KEY_ESC] = 0;
        handle_global_keys();
        EXPECT_EQ(esc_latch, 0) << "the latch clears when ESC is up";
    }
    player.input_enabled = -1;
    credits_running = 0;
}

TEST_F(PlayLoopTest, F1SavesOneScreenshotPerPress)
{
    key[KEY_F1] = 1;
    run_ticks(3);
    key[KEY_F1] = 0;
    logic_update();
    key[KEY_F1] = 1;
    logic_update();
    EXPECT_TRUE(exists("shots/screenshot000.bmp"));
    EXPECT_TRUE(exists("shots/screenshot001.bmp"));
    EXPECT_FALSE(exists("shots/screenshot002.bmp"));
}

// After the last map of the set the credits level plays its movie; its exit
// leads back to the first map, with the movie stopped and no key left down.
TEST_F(PlayLoopTest, TheLastMapLeadsThroughTheCreditsLevelBackToTheStart)
{
    ASSERT_TRUE(mox::test::load_game_data());
    compute_block_strip_frames();
    game_in_progress = -1;
    level.load("level2.map");
    run_ticks(60);
    ASSERT_STREQ(level.next_map, "end");
    player.x = level.exit_x - TILE_SIZE;
    player.y = level.exit_y;
    player.facing = 0;
    key[player.key_right] = 1;
    for (int i = 0; i < 200 && std::string(level.file_name) != "credits.map"; i++) logic_update();
    key[player.key_right] = 0;
    EXPECT_STREQ(level.file_name, "credits.map");
    EXPECT_STREQ(level_dir, "data/levels/original levels/");
    EXPECT_NE(credits_running, 0);
    EXPECT_NE(movie.movie_playing, 0) << "the credits movie drives Mox";

    for (int i = 0; i < 2000 && std::string(level.file_name) != "level1.map"; i++) logic_update();
    EXPECT_STREQ(level.file_name, "level1.map");
    EXPECT_EQ(movie.movie_playing, 0);
    EXPECT_EQ(credits_running, 0);
    EXPECT_EQ(game_in_progress, 0);
    EXPECT_EQ(key[player.key_right], 0);
}

} // namespace
