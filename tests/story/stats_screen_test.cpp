// The statistics screen: its lines for a level's counters, and Enter alone
// ending it.
#include <allegro.h>
#include <gtest/gtest.h>

#include "game/core/back_buffer.h"
#include "game/player/player.h"
#include "game/story/stats_screen.h"
#include "level/ticks.h"
#include "tests/story/story_fixture.h"

namespace mox::test {
namespace {

class StatsScreenTest : public StoryTest {};

// A level finished in 1 h 2 min 3 s: two digits each, hours first.
TEST_F(StatsScreenTest, ShowsTheCountersOfTheLevel)
{
    const GameStats stats{4, 5, 59, 3, 2, 1, 6, 7};
    const std::vector<StatsLine> expected = {
        {0, "Congratulations!"},       {40, "You Have Completed The Level!"}, {190, "Stats"},
        {230, "Time Spent: 01:02:03"}, {270, "Blocks Created: 4"},            {310, "Blocks Destroyed: 5"},
        {350, "Steps Taken: 6"},       {390, "Restarts: 7"},                  {440, "Hit Enter To Proceed"},
    };
    const std::vector<StatsLine> lines = stats_lines(stats, 480);
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); i++) {
        EXPECT_EQ(lines[i].y, expected[i].y) << i;
        EXPECT_EQ(lines[i].text, expected[i].text) << i;
    }
}

// The lines are drawn white, centred, over the overlay.
TEST_F(StatsScreenTest, DrawsTheTimeLineInWhite)
{
    player.stats.play_hours = 12;
    StatsScreen().draw(back_buffer);
    int white = 0, left = 640, right = 0;
    for (int y = 230; y < 260; y++)
        for (int x = 0; x < 640; x++)
            if (getpixel(back_buffer, x, y) == makecol(255, 255, 255)) {
                white++;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_GT(white, 100);
    EXPECT_NEAR((left + right) / 2, 320, 12) << "centred";
}

// The action key ends it too, but only pressed afresh: Space held as Mox
// reached the exit does not skip the counters.
TEST_F(StatsScreenTest, TheActionKeyEndsItOnlyWhenPressedAfresh)
{
    StatsScreen stats;
    key[KEY_SPACE] = 1;
    for (int i = 0; i < 30; i++) ASSERT_FALSE(stats.update());
    key[KEY_SPACE] = 0;
    EXPECT_FALSE(stats.update());
    key[KEY_SPACE] = 1;
    EXPECT_TRUE(stats.update());
    key[KEY_SPACE] = 0;
}

// Enter ends the screen in the tick it is seen down, even if it was held
// before the screen opened; other keys held do not.
TEST_F(StatsScreenTest, EnterEndsItEvenHeldFromBefore)
{
    static int frames, enter_at;
    struct Case {
        int enter_at;  // the frame after which Enter goes down; 0: already held
        int frames;    // frames shown
    } cases[] = {{0, 2}, {90, 91}};
    for (const Case &c : cases) {
        frames = 0;
        enter_at = c.enter_at;
        for (int k : {KEY_SPACE, KEY_ESC, KEY_RIGHT, KEY_A}) key[k] = 1;
        key[KEY_ENTER] = enter_at == 0;
        present_frame = [] {
            if (++frames == enter_at) key[KEY_ENTER] = 1;
            tick_counter++;
        };
        stats_screen();
        EXPECT_EQ(frames, c.frames) << "Enter after frame " << c.enter_at;
        for (int k = 0; k < KEY_MAX; k++) key[k] = 0;
    }
}

} // namespace
} // namespace mox::test
