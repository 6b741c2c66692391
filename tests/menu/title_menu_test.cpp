// The title screen: the main menu's entries and what each one does, the
// tutorial menu, the backdrop's ticker, and Quit.
#include <allegro.h>
#include <cstring>
#include <gtest/gtest.h>

#include "game/core/back_buffer.h"
#include "game/core/banner.h"
#include "game/core/game_state.h"
#include "game/spine/shutdown.h"
#include "game/menu/menu_hooks.h"
#include "game/menu/title_backdrop.h"
#include "game/menu/title_menu.h"
#include "game/menu/tutorial_menu.h"
#include "game/script/tutorial.h"
#include "game/player/player.h"
#include "game/script/movie.h"
#include "level/current_set.h"
#include "level/data_index.h"
#include "level/level.h"
#include "level/text_reader.h"
#include "tests/menu/menu_fixture.h"

namespace {

// Kept outside the fixture because the hook's lambda captures nothing and so cannot reach a
// member. SetUp zeroes it, so each test counts the intro's plays from 0.
int intro_plays = 0;

class TitleMenuTest : public MenuTest {
protected:
    void SetUp() override
    {
        // Runs before the hook and the lesson files are put in place, so nothing the base fixture
        // prepares can replace them.
        MenuTest::SetUp();
        intro_plays = 0;
        menu_hooks.intro_scene = [] { intro_plays++; };
        for (int n = 1; n <= 4; n++) {
            const std::string name = "lesson" + std::to_string(n) + ".map";
            dir.write(std::string("data/levels/tutorial/") + name, map_text("Lesson " + std::to_string(n), name, "end"));
        }
    }
    MainMenu menu;
};

TEST_F(TitleMenuTest, UpAndDownWrapOverTheEntriesShown)
{
    // Without a game five entries form the ring, so four Downs from the opening entry reach Quit
    // and the fifth is back at the start. A game in progress adds New Game above Resume and makes
    // six: five Downs end on New Game, the sixth on Resume.
    struct Case {
        int in_progress;
        int key;
        int presses;
        int selection;
    } cases[] = {
        {0, KEY_DOWN, 0, MENU_RESUME},  // opens on the first entry shown
        {0, KEY_UP, 1, MENU_QUIT},      // entry 0 is never reached
        {0, KEY_DOWN, 5, MENU_RESUME},
        {0, KEY_DOWN, 4, MENU_QUIT},
        {-1, KEY_DOWN, 0, MENU_RESUME},  // a game in progress: on Resume, never on New Game
        {-1, KEY_UP, 1, MENU_NEW_GAME},
        {-1, KEY_UP, 2, MENU_QUIT},
        {-1, KEY_DOWN, 5, MENU_NEW_GAME},
        {-1, KEY_DOWN, 6, MENU_RESUME},
    };
    for (const Case &c : cases) {
        game_in_progress = c.in_progress;
        menu.open();
        for (int i = 0; i < c.presses; i++) tap(menu, c.key);
        EXPECT_EQ(menu.selection, c.selection) << "in progress " << c.in_progress << ", " << c.presses << " x "
                                               << (c.key == KEY_UP ? "Up" : "Down");
    }
    // The loop leaves the selection on Resume with a game in progress. Two ticks with Down held
    // and no tick between them to release it are one press, so the selection moves one entry, to
    // Load.
    EXPECT_EQ(tick_with(menu, {KEY_DOWN}), false);
    EXPECT_EQ(tick_with(menu, {KEY_DOWN}), false);
    EXPECT_EQ(menu.selection, MENU_LOAD) << "a held key moves once";
}

TEST_F(TitleMenuTest, TheSixRowPictureStandsHigherWhileAGameIsInProgress)
{
    // Picture 38's first row (y 168..199) lies above picture 37 (from 200).
    game_in_progress = 0;
    menu.open();
    menu.draw(back_buffer);
    // The second draw goes to the same back buffer, so the first picture has to be copied out
    // before it is overwritten.
    BITMAP *without = create_bitmap(640, 480);
    blit(back_buffer, without, 0, 0, 0, 0, 640, 480);
    // The menu is not reopened after the flag changes, so draw has to look at the flag each time
    // it chooses the picture.
    game_in_progress = -1;
    menu.draw(back_buffer);
    // Each differing pixel adds 1. The region is 240 by 32, or 7680 pixels, so more than 500
    // changes means a drawn row and not a few stray pixels.
    int changed = 0;
    for (int y = 168; y < 200; y++)
        for (int x = 100; x < 340; x++) changed += getpixel(back_buffer, x, y) != getpixel(without, x, y);
    destroy_bitmap(without);
    EXPECT_GT(changed, 500);
}

TEST_F(TitleMenuTest, ANewGameStartsTheDefaultSetOrTheChosenOne)
{
    dir.write("data/levels/mine/first.map", map_text("Mine First", "first.map", "end"));
    // The fields dir, first and lesson are the state before New Game; loaded_dir and loaded are
    // what it must lead to. In the default set the remembered level2.map gives way to level1.map,
    // a chosen set keeps its own first map, and a lesson's folder is dropped for the default set.
    struct Case {
        const char *what;
        const char *dir;
        const char *first;
        int lesson;
        const char *loaded_dir, *loaded;
    } cases[] = {
        {"default set", DEFAULT_LEVEL_DIR, "level2.map", -1, DEFAULT_LEVEL_DIR, "level1.map"},
        {"a chosen set", "data/levels/mine/", "first.map", -1, "data/levels/mine/", "first.map"},
        {"during a lesson", TUTORIAL_DIR, "lesson2.map", 2, DEFAULT_LEVEL_DIR, "level1.map"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        copy_text(level_dir, sizeof level_dir, c.dir);
        copy_text(first_map, sizeof first_map, c.first);
        set_tutorial_lesson(c.lesson);
        // The step and the two statistics get values other than those of a fresh game, so that the
        // zeros checked for the statistics below prove a reset.
        tutorial_step = 3;
        game_in_progress = 0;
        player.stats.blocks_created = 4;
        player.stats.play_seconds = 9;
        intro_plays = 0;
        menu.open();
        EXPECT_TRUE(tick_with(menu, {KEY_ENTER}));
        // Checked before act(), which plays the sound of Mox appearing and so changes the last
        // entry of the list.
        EXPECT_EQ(sounds.back(), SOUND_MENU_SELECT);
        EXPECT_TRUE(menu.act()) << "the menu closes";
        EXPECT_EQ(intro_plays, 1);
        EXPECT_STREQ(level_dir, c.loaded_dir);
        EXPECT_STREQ(level.file_name, c.loaded);
        EXPECT_EQ(game_in_progress, -1);
        EXPECT_FALSE(in_lesson());
        EXPECT_EQ(sounds.back(), SOUND_APPEAR) << "Mox appears with his sound";
        EXPECT_EQ(player.action_key_off, 0) << "the action key works again";
        EXPECT_EQ(player.stats.blocks_created, 0);
        EXPECT_EQ(player.stats.play_seconds, 0);
        EXPECT_NE(banner.active, 0);
        // Enter is never seen released between two cases, so the latch is cleared by hand;
        // otherwise the next case's Enter could pass for the same held press.
        confirm_latch = 0;
    }
}

TEST_F(TitleMenuTest, TheActionKeyResumesAndThatPressDoesNotActInTheGame)
{
    game_in_progress = -1;
    level.load("level1.map");
    menu.open();
    ASSERT_EQ(menu.selection, MENU_RESUME);
    EXPECT_TRUE(tick_with(menu, {player.keys[Action::act]}));
    EXPECT_TRUE(menu.act());
    // The player's input reads this same key array. If the entry were still set when the menu
    // closes, the press that chose Resume would also build or destroy a block.
    EXPECT_EQ(key[player.keys[Action::act]], 0);
    EXPECT_STREQ(level.file_name, "level1.map") << "nothing was loaded";
}

// ESC then Enter from play must not start over: ESC resumes, Enter resumes,
// and New Game asks first.
TEST_F(TitleMenuTest, WithAGameInProgressEscResumesAndEnterNeverStartsOver)
{
    game_in_progress = -1;
    level.load("level2.map");
    esc_latch = -1;  // the ESC that opened the menu from play
    menu.open();
    EXPECT_FALSE(tick_with(menu, {KEY_ESC})) << "the opening press does not also resume";
    // A tick with no keys counts as letting go of ESC. Without it the next ESC would still belong
    // to the press that opened the menu.
    tick_with(menu, {});
    EXPECT_TRUE(tick_with(menu, {KEY_ESC}));
    EXPECT_TRUE(menu.act());
    EXPECT_EQ(intro_plays, 0);
    EXPECT_STREQ(level.file_name, "level2.map");

    menu.open();
    confirm_latch = 0;
    ASSERT_TRUE(tap(menu, KEY_ENTER));
    EXPECT_TRUE(menu.act()) << "Enter on the row it opens on resumes";
    EXPECT_EQ(intro_plays, 0);
    EXPECT_STREQ(level.file_name, "level2.map");

    // Without a game ESC does nothing.
    game_in_progress = 0;
    menu.open();
    for (int i = 0; i < 3; i++) EXPECT_FALSE(tap(menu, KEY_ESC));

    // New Game with a game in progress: Yes starts over.
    game_in_progress = -1;
    menu.open();
    tap(menu, KEY_UP);
    ASSERT_EQ(menu.selection, MENU_NEW_GAME);
    // Enter on New Game returns false because it only opens the question; the menu reports a
    // choice once Yes is confirmed. The question opens on No, so one Right, or one Left as in the
    // tests below, leads to Yes.
    EXPECT_FALSE(tap(menu, KEY_ENTER));
    ASSERT_TRUE(menu.confirm.is_open());
    tap(menu, KEY_RIGHT);
    ASSERT_TRUE(tap(menu, KEY_ENTER));
    EXPECT_TRUE(menu.act());
    EXPECT_EQ(intro_plays, 1);
    EXPECT_STREQ(level.file_name, "level1.map");
}

TEST_F(TitleMenuTest, WithAGameInProgressNewGameLoadAndTutorialsAskFirstAndNoLeavesEverything)
{
    game_in_progress = -1;
    level.load("level1.map");
    for (int entry : {MENU_NEW_GAME, MENU_LOAD, MENU_TUTORIALS}) {
        menu.open();
        while (menu.selection != entry) tap(menu, KEY_DOWN);
        EXPECT_FALSE(tap(menu, KEY_ENTER));
        ASSERT_TRUE(menu.confirm.is_open());
        EXPECT_FALSE(menu.confirm.choice_is_yes());
        // While the question is open the key must change neither the entry behind it nor the
        // answer: the Enter that follows still means No.
        tap(menu, KEY_DOWN);
        EXPECT_EQ(menu.selection, entry) << "the menu's keys rest while it asks";
        EXPECT_FALSE(tap(menu, KEY_ENTER)) << "No";
        EXPECT_FALSE(menu.confirm.is_open());
        EXPECT_EQ(game_in_progress, -1);
        EXPECT_STREQ(level.file_name, "level1.map");
        EXPECT_EQ(intro_plays, 0);
    }
    // Yes to the tutorials: the menu runs (here: Back), the game is given up.
    menu.open();
    while (menu.selection != MENU_TUTORIALS) tap(menu, KEY_DOWN);
    tap(menu, KEY_ENTER);
    tap(menu, KEY_LEFT);
    ASSERT_TRUE(tap(menu, KEY_ENTER));
    // act() runs the tutorial menu to its end before it returns, so the keys must be queued
    // beforehand, one set for each tick. Up wraps from the first lesson to Back, the empty set
    // releases the key, and Enter chooses Back.
    script_keys({{KEY_UP}, {}, {KEY_ENTER}});
    EXPECT_FALSE(menu.act()) << "no lesson started: the main menu stays";
    EXPECT_EQ(game_in_progress, 0);
}

TEST_F(TitleMenuTest, LoadGameLeftWithEscEndsTheGameInProgressAndRestoresTheDefaultSet)
{
    // A set other than the default is in place first, so that the checks at the end show it being
    // replaced and not merely left alone.
    copy_text(level_dir, sizeof level_dir, "data/levels/mine/");
    copy_text(first_map, sizeof first_map, "first.map");
    game_in_progress = -1;
    menu.open();
    while (menu.selection != MENU_LOAD) tap(menu, KEY_DOWN);
    tap(menu, KEY_ENTER);
    tap(menu, KEY_LEFT);
    ASSERT_TRUE(tap(menu, KEY_ENTER));
    script_keys({{KEY_ESC}});
    EXPECT_FALSE(menu.act());
    EXPECT_EQ(game_in_progress, 0);
    EXPECT_STREQ(level_dir, DEFAULT_LEVEL_DIR);
    EXPECT_STREQ(first_map, DEFAULT_FIRST_MAP);
    EXPECT_EQ(level.background, 1);
}

TEST_F(TitleMenuTest, TheTutorialMenuStartsTheChosenLesson)
{
    // Both are switched on beforehand, so the zeros checked below show that starting a lesson
    // stops a running banner and movie.
    banner.active = -1;
    movie.movie_playing = -1;
    TutorialMenu tutorials;
    tutorials.open();
    tap(tutorials, KEY_UP);
    EXPECT_EQ(tutorials.selection, 4) << "wraps";
    // Entries 0 to 3 are the lessons and 4 is Back. From 4 the first Down wraps to 0 and the
    // second reaches 1, which is lesson 2 because lessons count from 1.
    tap(tutorials, KEY_DOWN);
    tap(tutorials, KEY_DOWN);
    EXPECT_TRUE(tap(tutorials, KEY_SPACE)) << "the action key chooses too";
    EXPECT_TRUE(tutorials.lesson_started());
    EXPECT_STREQ(level_dir, "data/levels/tutorial/");
    EXPECT_STREQ(first_map, "lesson2.map");
    EXPECT_STREQ(level.file_name, "lesson2.map");
    EXPECT_EQ(tutorial_lesson, 2);
    EXPECT_EQ(tutorial_step, 1);
    EXPECT_EQ(banner.active, 0);
    EXPECT_EQ(movie.movie_playing, 0);

    tutorials.open();
    // Reaches Back only because open() returns to entry 0. From entry 1, where the last choice was
    // made, Up would land on lesson 1 and Enter would start it.
    tap(tutorials, KEY_UP);
    EXPECT_TRUE(tap(tutorials, KEY_ENTER));
    EXPECT_FALSE(tutorials.lesson_started()) << "Back";
}

TEST_F(TitleMenuTest, TheBackdropScrollsAndItsTickerComesBackOnceItHasLeftTheScreen)
{
    TitleBackdrop b;
    // The value 640 is itself reached, and the next step gives 1 and not 641, so the scroll
    // repeats every 640 steps.
    for (int i = 0; i < 640; i++) b.step();
    EXPECT_EQ(b.scroll, 640);
    b.step();
    EXPECT_EQ(b.scroll, 1);
    const int width = text_length(font, TICKER_TEXT);
    // At 1 - width only the text's last column is still on screen, at x 0. One more step moves it
    // to -width, wholly off the left side, and the same step puts it back at the start.
    b.ticker_x = -width + 1;
    b.step();
    EXPECT_EQ(b.ticker_x, TICKER_START_X) << "its last pixel has left";
    b.step();
    EXPECT_EQ(b.ticker_x, TICKER_START_X - 1);
}

using TitleMenuDeathTest = TitleMenuTest;

TEST_F(TitleMenuDeathTest, QuitEndsTheProcessWithStatusZero)
{
    menu_hooks.quit = quit_game;
    menu.open();
    // One Up from the opening entry reaches Quit only while no game is in progress; with one it
    // would stop on New Game.
    tap(menu, KEY_UP);
    ASSERT_EQ(menu.selection, MENU_QUIT);
    ASSERT_TRUE(tap(menu, KEY_ENTER));
    // EXPECT_EXIT runs act() in a child process, so the exit ends that process and the test run
    // goes on to check its status.
    EXPECT_EXIT(menu.act(), testing::ExitedWithCode(0), "");
}

} // namespace
