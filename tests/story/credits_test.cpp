// The credits: the roll's timing in play (2800 ticks, then waiting for the
// movie, Mox's vanish and the main menu) and its drawing.
#include <allegro.h>
#include <gtest/gtest.h>

#include <string>

#include "game/core/back_buffer.h"
#include "game/spine/game_loop.h"
#include "game/core/game_state.h"
#include "game/spine/play_screens.h"
#include "game/player/play_map.h"
#include "game/player/player.h"
#include "game/script/movie.h"
#include "game/story/credits.h"
#include "level/current_set.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "level/level.h"
#include "level/movie_file.h"
#include "tools/movietext/movie_text.h"
#include "tests/story/story_fixture.h"
#include "tests/support/test_support.h"

namespace mox::test {
namespace {

int menu_openings = 0;

class CreditsTest : public StoryTest {
protected:
    void SetUp() override
    {
        StoryTest::SetUp();
        menu_openings = 0;
        play_screens.main_menu = [] { menu_openings++; };
    }
    void TearDown() override
    {
        play_screens = default_play_screens();
        StoryTest::TearDown();
    }

    // The credits level with a movie that waits this many ticks, started as
    // level completion starts it.
    void start_credits(int movie_ticks)
    {
        MovieFields m;
        std::string error;
        const std::string text = "folder: data/levels/original levels/\nmap: credits.map\nkeys:\nwait " +
                                 std::to_string(movie_ticks) + "\n";
        ASSERT_TRUE(movie_from_text(text, m, error)) << error;
        ASSERT_TRUE(write_movie_file("idle.nmv", m));
        make_default_set_current(true);
        load_map_for_play("credits.map");
        credits.running = -1;
        run_autoscript("idle.nmv");
    }

    ScratchDir dir;
};

// The roll moves up a pixel a tick from 600 to -2200; Mox vanishes once it
// is up there and the movie has ended, and when he is gone the credits are at
// rest and the main menu opens, with no game in progress.
TEST_F(CreditsTest, RollWaitsForTheMovieThenMoxVanishesAndTheMenuOpens)
{
    struct Case {
        int movie_ticks;
        int vanish_tick;
    } cases[] = {{100, 2801}, {2900, 2901}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.movie_ticks);
        start_credits(c.movie_ticks);
        game_in_progress = -1;
        menu_openings = 0;
        logic_update();
        EXPECT_EQ(credits.y, 599);
        int t = 1;
        while (t < c.vanish_tick - 1) {
            logic_update();
            t++;
        }
        EXPECT_EQ(credits.y, -2200 + std::max(0, 2800 - t));
        EXPECT_FALSE(player.is_fading());
        EXPECT_EQ(credits.ending, 0);
        logic_update();
        EXPECT_TRUE(player.is_fading()) << "Mox vanishes";
        EXPECT_NE(credits.ending, 0);
        EXPECT_EQ(credits.y, -2200);
        while (menu_openings == 0 && t < c.vanish_tick + 100) {
            logic_update();
            t++;
        }
        EXPECT_EQ(menu_openings, 1);
        EXPECT_FALSE(player.is_fading()) << "once he is gone";
        EXPECT_EQ(credits.running, 0);
        EXPECT_EQ(credits.ending, 0);
        EXPECT_EQ(credits.y, 600) << "the next credits start below the screen";
        EXPECT_EQ(credits.x, 325);
        EXPECT_EQ(game_in_progress, 0);
    }
}

// Lines wholly above the screen are skipped; one reaching into it is drawn.
TEST_F(CreditsTest, FirstLineDrawnIsTheFirstReachingIntoTheScreen)
{
    struct Case {
        int y, h, first;
    } cases[] = {{600, 20, 0}, {-19, 20, 0}, {-20, 20, 1}, {-21, 20, 1}, {-2200, 20, 109}, {-1000, 22, 45}};
    for (const Case &c : cases)
        EXPECT_EQ(first_credits_line_drawn(c.y, c.h), std::min(c.first, CREDITS_LINE_COUNT)) << c.y << " " << c.h;
}

// Pixels of a colour in a rectangle of the back buffer.
int count_colour(int colour, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++) n += getpixel(back_buffer, x, y) == colour;
    return n;
}

TEST_F(CreditsTest, RollBlanksTheRightHalfAndDrawsItsLinesThere)
{
    const int grey = makecol(90, 90, 90), blue = makecol(0, 100, 200), white = makecol(255, 255, 255);
    clear_to_color(back_buffer, grey);
    credits.y = 100;
    draw_credits(back_buffer);
    EXPECT_EQ(count_colour(grey, 0, 0, 640, 480), 640 * 480) << "nothing while the credits are off";

    credits.running = -1;
    draw_credits(back_buffer);
    EXPECT_EQ(count_colour(grey, 0, 0, 320, 480), 320 * 480) << "the left half is the level's";
    EXPECT_EQ(count_colour(grey, 320, 0, 640, 480), 0);
    const int h = text_height(data_font(system_data, SYS_FONT_CREDITS));
    EXPECT_GT(count_colour(blue, 325, 100, 640, 100 + 2 * h), 50) << "the first two lines, blue";
    EXPECT_GT(count_colour(white, 325, 100 + 3 * h, 640, 100 + 4 * h), 30) << "then white";

    // The first line half above the screen: its lower half shows.
    clear_to_color(back_buffer, grey);
    credits.y = -h / 2;
    draw_credits(back_buffer);
    EXPECT_GT(count_colour(blue, 325, 0, 640, h / 2), 10);
}

// Every line fits between the roll's left edge and the screen's right one.
TEST_F(CreditsTest, EveryLineFitsTheRightHalf)
{
    FONT *f = data_font(system_data, SYS_FONT_CREDITS);
    ASSERT_NE(f, nullptr);
    for (const CreditsLine &line : CREDITS_LINES) EXPECT_LE(325 + text_length(f, line.text), 640) << line.text;
}

// The roll runs to its last thanks (the fourth line from its end), and has
// wholly passed where it stops: Mox vanishes beside a black half.
TEST_F(CreditsTest, TheRollShowsItsLastThanksAndHasPassedWhereItStops)
{
    const int white = makecol(255, 255, 255), black = makecol(0, 0, 0);
    const int h = text_height(data_font(system_data, SYS_FONT_CREDITS));
    credits.running = -1;
    clear_to_color(back_buffer, black);
    credits.y = 240 - (CREDITS_LINE_COUNT - 4) * h;
    draw_credits(back_buffer);
    EXPECT_GT(count_colour(white, CREDITS_X, 240, 640, 240 + h), 30);

    credits.y = CREDITS_LAST_Y;
    draw_credits(back_buffer);
    EXPECT_EQ(count_colour(black, CREDITS_LEFT, 0, 640, 480), (640 - CREDITS_LEFT) * 480);
}

} // namespace
} // namespace mox::test
