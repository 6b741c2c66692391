// The main loop's pass and the global keys, on a real map of the default set.
#include <allegro.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/core/back_buffer.h"
#include "game/core/banner.h"
#include "game/core/block_strips.h"
#include "game/core/level_view.h"
#include "game/core/map_entry.h"
#include "game/core/modal.h"
#include "game/core/transition.h"
#include "game/spine/game_loop.h"
#include "game/core/game_state.h"
#include "game/spine/global_keys.h"
#include "game/spine/level_completion.h"
#include "game/spine/play_screens.h"
#include "game/spine/startup.h"
#include "level/ticks.h"
#include "level/current_set.h"
#include "level/level.h"
#include "level/level_sets.h"
#include "game/player/play_map.h"
#include "game/player/player.h"
#include "game/script/movie.h"
#include "game/script/tutorial.h"
#include "game/story/credits.h"
#include "tests/support/headless_game.h"
#include "tests/support/test_support.h"

namespace {

int frames_presented = 0;
int menu_openings = 0;
int stats_openings = 0;

class PlayLoopTest : public mox::test::HeadlessGame {
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        // Each frame lets one tick pass, so modal screens (the wipe) go on.
        present_frame = [] {
            frames_presented++;
            tick_counter++;
        };
        frames_presented = menu_openings = stats_openings = 0;
        play_screens.main_menu = [] { menu_openings++; };
        play_screens.stats_screen = [] { stats_openings++; };
        load_map_for_play(first_map);
        run_ticks(60);  // Mox has appeared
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
    Level seven_ticks_on = level;
    for (int i = 0; i < 7; i++) update_level(seven_ticks_on);
    const int clock = player.stats.play_seconds * 60 + player.stats.play_ticks;
    EXPECT_EQ(main_loop_pass(), 7);
    EXPECT_EQ(frames_presented, 2);
    EXPECT_EQ(player.stats.play_seconds * 60 + player.stats.play_ticks, clock + 7) << "Mox's clock ran 7 ticks";
    EXPECT_EQ(level.exit_ticks, seven_ticks_on.exit_ticks) << "and so did the level";
    EXPECT_EQ(level.exit_frame, seven_ticks_on.exit_frame);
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

// A key held as a screen closes (Space through the end of the story, S
// through the Save Game screen) acts in play only once it has been let go.
// A wipe within play hands nothing over.
TEST_F(PlayLoopTest, KeysHeldAsAScreenClosesActOnlyOnceLetGo)
{
    static int saves;
    saves = 0;
    play_screens.save_menu = [] { saves++; };
    auto acted = [] { return player.stats.blocks_created + player.stats.blocks_destroyed; };
    auto let_go = [] {
        key[KEY_SPACE] = key[KEY_S] = 0;
        run_ticks(30);
    };

    key[KEY_SPACE] = 1;
    int before = acted();
    transition();
    run_ticks(30);
    EXPECT_GT(acted(), before) << "held through a wipe, Space acts";
    let_go();

    const ModalScreen closes_at_once{[] { return true; }, [](BITMAP *) {}};
    key[KEY_SPACE] = key[KEY_S] = 1;
    tick_counter = 1;
    run_modal(closes_at_once);
    before = acted();
    run_ticks(30);
    EXPECT_EQ(acted(), before) << "Space held through a screen's close does nothing";
    EXPECT_EQ(saves, 0) << "nor does S";

    let_go();
    key[KEY_SPACE] = key[KEY_S] = 1;
    run_ticks(30);
    EXPECT_GT(acted(), before) << "pressed afresh, Space acts";
    EXPECT_GT(saves, 0);
    let_go();
}

// Pixels of Mox's cell where the composed frame differs from the level alone.
int pixels_of_mox_drawn(BITMAP *level_only)
{
    compose_frame(back_buffer);
    clear_to_color(level_only, 0);
    draw_level(level_only, level);
    int differ = 0;
    for (int y = player.y; y < player.y + TILE_SIZE; y++)
        for (int x = player.x; x < player.x + TILE_SIZE; x++)
            differ += getpixel(back_buffer, x, y) != getpixel(level_only, x, y);
    return differ;
}

// Once Mox has vanished, the frames until the map is back show him no more:
// the wipe then starts from a frame without him.
TEST_F(PlayLoopTest, NoFrameShowsMoxBetweenHisVanishAndTheRestart)
{
    ASSERT_TRUE(mox::test::load_game_data());
    player.load_images();
    BITMAP *level_only = create_bitmap(640, 480);
    ASSERT_NE(level_only, nullptr);
    EXPECT_GT(pixels_of_mox_drawn(level_only), 100) << "Mox stands there";

    key[KEY_R] = 1;
    logic_update();
    key[KEY_R] = 0;
    EXPECT_GT(pixels_of_mox_drawn(level_only), 0) << "the vanish is drawn";
    for (int i = 0; i < 100 && player.is_fading(); i++) logic_update();
    ASSERT_FALSE(player.is_fading());
    ASSERT_NE(level.restart_pending, 0) << "the wipe and reload come in the next tick";
    EXPECT_EQ(pixels_of_mox_drawn(level_only), 0);

    run_ticks(60);
    ASSERT_EQ(player.stats.restarts, 1);
    EXPECT_GT(pixels_of_mox_drawn(level_only), 100) << "back on the restarted map";
    destroy_bitmap(level_only);
}

// The credits level plays itself from its movie: a reloaded map would leave
// the movie out of step.
TEST_F(PlayLoopTest, RestartIsRefusedDuringATutorialTheCreditsAndWhileMoxFades)
{
    struct Case {
        const char *what;
        int *flag;
        int on, off;
    } cases[] = {{"a lesson", &tutorial_lesson, 1, -1}, {"the credits", &credits.running, -1, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        *c.flag = c.on;
        key[KEY_R] = 1;
        run_ticks(100);
        EXPECT_EQ(player.stats.restarts, 0);
        EXPECT_FALSE(player.is_fading());
        key[KEY_R] = 0;
        run_ticks(1);
        *c.flag = c.off;
    }

    // Right after a load Mox is still appearing: the press is not taken, and
    // it is not remembered for later either (the latch stays clear).
    key[KEY_R] = 0;
    tutorial_lesson = -1;
    load_map_for_play(first_map);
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
            credits.running = c.credits;
            handle_global_keys();
        }
        EXPECT_EQ(menu_openings, c.openings) << "input " << c.input_enabled << " credits " << c.credits;
        key[KEY_ESC] = 0;
        handle_global_keys();
        EXPECT_EQ(esc_latch, 0) << "the latch clears when ESC is up";
    }
    player.input_enabled = -1;
    credits.running = 0;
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

// After the last map of the set come the statistics, the ending, and the
// credits level with its movie and the roll; when both are over Mox vanishes
// and the main menu opens with the game over, the movie stopped and none of
// its keys left down for the menu to read.
int movie_at_menu = -1, key_at_menu = -1, credits_at_menu = -1, game_at_menu = -1;

TEST_F(PlayLoopTest, TheLastMapLeadsThroughTheEndingAndTheCreditsToTheMainMenu)
{
    ASSERT_TRUE(mox::test::load_game_data());
    compute_block_strip_frames();
    play_screens.main_menu = [] {
        menu_openings++;
        movie_at_menu = movie.movie_playing;
        key_at_menu = key[player.keys[Action::right]];
        credits_at_menu = credits.running;
        game_at_menu = game_in_progress;
    };
    static int endings;
    endings = 0;
    play_screens.ending = [] { endings++; };
    game_in_progress = -1;
    std::string last;
    walk_chain(level_dir, first_map, [&](const char *name) {
        last = name;
        return true;
    });
    load_map_for_play(last.c_str());
    run_ticks(60);
    ASSERT_STREQ(level.next_map, "end");
    player.x = level.exit_x - TILE_SIZE;
    player.y = level.exit_y;
    player.facing = 0;
    key[player.keys[Action::right]] = 1;
    for (int i = 0; i < 200 && std::string(level.file_name) != "credits.map"; i++) logic_update();
    key[player.keys[Action::right]] = 0;
    EXPECT_EQ(stats_openings, 1);
    EXPECT_EQ(endings, 1);
    EXPECT_STREQ(level.file_name, "credits.map");
    EXPECT_STREQ(level_dir, "data/levels/original levels/");
    EXPECT_NE(credits.running, 0);
    EXPECT_NE(movie.movie_playing, 0) << "the credits movie drives Mox";

    int ticks = 0;
    for (; ticks < 4000 && menu_openings == 0; ticks++) logic_update();
    EXPECT_EQ(menu_openings, 1);
    EXPECT_GE(ticks, 2800) << "the roll takes 2800 ticks";
    EXPECT_LE(ticks, 3100) << "the movie ends soon after it";
    EXPECT_EQ(movie_at_menu, 0);
    EXPECT_EQ(key_at_menu, 0);
    EXPECT_EQ(credits_at_menu, 0);
    EXPECT_EQ(game_at_menu, 0);
    EXPECT_EQ(stats_openings, 1) << "the credits level was not completed";
}

} // namespace

// Mox is put next to the exit facing it and walks in; the ticks run until the
// level is done and completed.
void walk_into_exit()
{
    player.x = level.exit_x - TILE_SIZE;
    player.y = level.exit_y;
    player.facing = 0;
    key[player.keys[Action::right]] = 1;
    for (int i = 0; i < 200 && !player.exit_reached; i++) logic_update();
    key[player.keys[Action::right]] = 0;
    for (int i = 0; i < 100 && player.exit_reached; i++) logic_update();
}

TEST_F(PlayLoopTest, ACompletedLevelShowsItsStatisticsThenStartsTheNextMapAfresh)
{
    ASSERT_TRUE(mox::test::load_game_data());
    compute_block_strip_frames();
    ASSERT_STREQ(level.file_name, "level1.map");
    const std::string next = level.next_map;
    player.stats.blocks_created = 3;
    player.stats.restarts = 2;
    player.crumble_armed = -1;
    walk_into_exit();
    EXPECT_EQ(stats_openings, 1);
    EXPECT_EQ(menu_openings, 0);
    EXPECT_EQ(level.file_name, next);
    EXPECT_EQ(player.stats.blocks_created, 0) << "every counter starts again";
    EXPECT_EQ(player.stats.restarts, 0);
    EXPECT_EQ(player.crumble_armed, 0);
    EXPECT_EQ(player.level_done, 0);
    EXPECT_EQ(player.walking, 0);
    EXPECT_TRUE(banner_active()) << "the new map's name slides in";
}

// Once the credits movie has ended the player may walk into the credits
// level's exit: the statistics, then the main menu, and the roll ends with
// the level instead of running on over the next game.
TEST_F(PlayLoopTest, TheCreditsLevelsExitEndsTheCredits)
{
    load_map_for_play("credits.map");
    run_ticks(60);
    credits.running = -1;
    credits.y = -100;
    game_in_progress = -1;
    // The exit is at the left edge: Mox comes from the right.
    player.x = level.exit_x + TILE_SIZE;
    player.y = level.exit_y;
    player.facing = 1;
    key[player.keys[Action::left]] = 1;
    for (int i = 0; i < 200 && !player.exit_reached; i++) logic_update();
    key[player.keys[Action::left]] = 0;
    for (int i = 0; i < 100 && player.exit_reached; i++) logic_update();
    EXPECT_EQ(stats_openings, 1);
    EXPECT_EQ(menu_openings, 1);
    EXPECT_EQ(game_in_progress, 0);
    EXPECT_EQ(credits.running, 0);
    EXPECT_EQ(credits.y, 600);
}

TEST_F(PlayLoopTest, ALessonsExitLeadsToTheMainMenuWithoutStatistics)
{
    set_tutorial_lesson(2);
    player.stats.steps_taken = 5;
    walk_into_exit();
    set_tutorial_lesson(-1);
    EXPECT_EQ(menu_openings, 1);
    EXPECT_EQ(stats_openings, 0);
    EXPECT_EQ(player.stats.steps_taken, 5 + 1) << "the lesson's counters are left alone";
    EXPECT_EQ(player.level_done, 0);
    EXPECT_EQ(player.input_enabled, -1);
}

// What the main menu starts after a lesson decides the banner: another lesson
// shows none, a new game shows its map's name.
TEST_F(PlayLoopTest, AfterALessonTheMenusChoiceDecidesTheBanner)
{
    struct Case {
        const char *what;
        void (*choose)();
        bool banner;
    } cases[] = {{"another lesson", [] { start_lesson(2); }, false},
                 {"a new game", [] {
                      make_default_set_current(true);
                      enter_map(MapEntry::new_game, first_map);
                  },
                  true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        start_lesson(1);
        play_screens.main_menu = c.choose;
        complete_level();  // Mox has vanished into the lesson's exit
        EXPECT_EQ(banner_active(), c.banner);
    }
}

TEST_F(PlayLoopTest, FallingOffTheMapWipesAndReloadsItWithoutCountingARestart)
{
    const std::string map = level.file_name;
    player.stats.restarts = 1;
    player.x = 0;
    player.y = 15 * TILE_SIZE;
    level.set_solid(0, 14, CELL_EMPTY);
    const int frames = frames_presented;
    for (int i = 0; i < 30 && player.y > level.start_y * TILE_SIZE; i++) logic_update();
    EXPECT_EQ(player.x, level.start_x * TILE_SIZE);
    EXPECT_EQ(player.y, level.start_y * TILE_SIZE);
    EXPECT_EQ(level.file_name, map);
    EXPECT_GT(frames_presented, frames + 15) << "the block wipe ran";
    EXPECT_EQ(player.stats.restarts, 1);
    EXPECT_NE(player.fading_in, 0) << "Mox appears at the start";
}

// A teleport ring never gives Mox his input back: the menu and restart keys
// still work there, and only there.
TEST_F(PlayLoopTest, ATeleportRingCanBeLeftWithEscAndTheRestartKey)
{
    const int sx = level.start_x, sy = level.start_y;
    struct Case {
        const char *what;
        std::vector<Teleport> teleports;
        bool ring;
    } cases[] = {
        {"exit on its own entrance", {{sx, sy, sx, sy}}, true},
        {"two leading to each other", {{sx, sy, sx + 1, sy}, {sx + 1, sy, sx, sy}}, true},
        {"an ordinary teleport", {{sx, sy, sx + 2, sy}}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        load_map_for_play(first_map);
        level.teleports = c.teleports;
        player.stats.restarts = 0;
        run_ticks(300);
        if (c.ring) {
            EXPECT_TRUE(player.in_teleport_loop(level));
        } else {
            player.x = sx * TILE_SIZE;  // back on the entrance, caught again
            player.y = sy * TILE_SIZE;
            logic_update();
            EXPECT_FALSE(player.in_teleport_loop(level));
        }
        ASSERT_TRUE(player.is_fading() || player.teleporting);
        menu_openings = 0;
        key[KEY_ESC] = 1;
        logic_update();
        key[KEY_ESC] = 0;
        EXPECT_EQ(menu_openings, c.ring ? 1 : 0);

        key[KEY_R] = 1;
        run_ticks(2);
        key[KEY_R] = 0;
        EXPECT_EQ(player.stats.restarts, c.ring ? 1 : 0);
        run_ticks(100);
    }
    level.teleports.clear();
}
