// update_level: the exit, block and teleport animations and the background,
// tick by tick.
#include <allegro.h>
#include <cstdlib>
#include <gtest/gtest.h>

#include "game/core/level_view.h"
#include "game/core/star_field.h"
#include "level/level.h"

namespace {

// Steps the level's animations, scrolling and stars tick by tick and checks the resulting
// counters; nothing is drawn. The fixture gives the global level four exit frames and three
// teleport frames with scrolling off, so the expected frame follows from dividing the tick number.
// The plain ScrollTest and StarFieldTest cases run without the fixture, and those that use the
// global stars empty the list before and after.
class LevelUpdateTest : public testing::Test {
protected:
    void SetUp() override
    {
        level.clear();
        // This is the last index, not a count: frames 0 to 3 at six ticks each make a round of 24
        // ticks.
        level.exit_last_frame = 3;
        level.exit_frame_ticks = EXIT_FRAME_TICKS;
        level.teleport_last_frame = 2;
        level.teleport_frame_ticks = TELEPORT_FRAME_TICKS;
        // Clearing the level leaves the teleport phase alone, so without these two lines a test
        // would start wherever the one before it stopped.
        level.teleport_frame = 0;
        level.teleport_ticks = 0;
        level.teleports.clear();
        level.scroll_vx = 0;
        level.scroll_vy = 0;
    }
    void TearDown() override { block_animations.clear(); }
};

TEST_F(LevelUpdateTest, ExitFramesShowSixTicksEachAndWrapAfterTheLast)
{
    // Goes one tick past the round: tick 23 shows frame 3, tick 24 wraps to 0 and tick 25 stays
    // there.
    for (int tick = 1; tick <= 6 * 4 + 1; tick++) {
        update_level(level);
        EXPECT_EQ(level.exit_frame, (tick / 6) % 4) << "tick " << tick;
    }
}

TEST_F(LevelUpdateTest, TeleportFramesShowEightTicksEachOnlyWhenTheLevelHasTeleports)
{
    // Twenty ticks would be enough for two frame changes. They are not saved up either: the first
    // change below still comes at tick 8.
    for (int tick = 0; tick < 20; tick++) update_level(level);
    EXPECT_EQ(level.teleport_frame, 0) << "frozen without teleports";

    level.teleports.push_back({1, 1, 5, 5});
    for (int tick = 1; tick <= 8 * 3 + 1; tick++) {
        update_level(level);
        EXPECT_EQ(level.teleport_frame, (tick / 8) % 3) << "tick " << tick;
    }

    // The phase carries over: a clear does not reset it.
    const int frame = level.teleport_frame, ticks = level.teleport_ticks;
    level.clear();
    EXPECT_EQ(level.teleport_frame, frame);
    EXPECT_EQ(level.teleport_ticks, ticks);
}

TEST_F(LevelUpdateTest, BlockAnimationsAdvanceOnceEachAndLeaveWhenFinished)
{
    // A (2 ticks x 2 frames) ends after 4 ticks; B behind it must still
    // advance in the tick A is removed.
    add_block_animation(nullptr, 2, 2, 1, 1);
    // After the image come ticks per frame, frame count and cell x and y, so B lasts 5 x 3 = 15
    // ticks. The image may be null because these tests never draw.
    add_block_animation(nullptr, 5, 3, 2, 2);
    add_block_animation(nullptr, 1, 1, 3, 3);  // one frame, one tick: gone after the first tick

    update_level(level);
    ASSERT_EQ(block_animations.size(), 2u);
    EXPECT_EQ(block_animations[0].tick_counter, 1);
    EXPECT_EQ(block_animations[1].tick_counter, 1);

    // A leaves in tick 4 and B moves up into its place. A loop that then stepped past B would
    // leave its counter at 3 instead of 4.
    for (int tick = 2; tick <= 4; tick++) update_level(level);
    ASSERT_EQ(block_animations.size(), 1u);
    EXPECT_EQ(block_animations[0].cell_x, 2);
    EXPECT_EQ(block_animations[0].tick_counter, 4) << "advanced in the tick the first one left";
    EXPECT_EQ(block_animations[0].frame, 0);

    update_level(level);
    EXPECT_EQ(block_animations[0].frame, 1);
    for (int tick = 6; tick <= 15; tick++) update_level(level);
    EXPECT_TRUE(block_animations.empty()) << "3 frames of 5 ticks last 15 ticks";
}

TEST(ScrollTest, OffsetWrapsOncePastThePictureEdge)
{
    struct Case {
        int offset, velocity, period, expected;
    } cases[] = {
        {0, 1, 640, 1},     {639, 1, 640, 640},  // exactly 640 stays: drawn unshifted
        {640, 1, 640, 1},   {636, 8, 640, 4},    {0, -1, 640, 639}, {3, -8, 640, 635},
        {8, -8, 640, 0},    {479, 1, 480, 480},  {480, 3, 480, 3},  {0, -2, 480, 478},
        {640, 5000, 640, 520},                   // a hand-edited speed still lands inside
        {0, -5000, 640, 120},
    };
    // Sums from 0 up to and including the period stay as they are; others are brought back by
    // whole periods. 640 + 5000 = 5640 less 8 x 640 gives 520, and -5000 plus 8 x 640 gives 120.
    for (const Case &c : cases)
        EXPECT_EQ(scrolled_offset(c.offset, c.velocity, c.period), c.expected)
            << c.offset << " + " << c.velocity << " in " << c.period;
}

TEST_F(LevelUpdateTest, BackgroundScrollsAlongXBeforeY)
{
    level.background = 1;
    level.scroll_vx = 3;
    level.scroll_vy = 5;
    // With both speeds set only x counts, giving 0 + 3 = 3. Once x is 0 the same offset goes on
    // with y's speed, giving 3 + 5 = 8.
    update_level(level);
    EXPECT_EQ(level.scroll_offset, 3);
    level.scroll_vx = 0;
    update_level(level);
    EXPECT_EQ(level.scroll_offset, 8);
}

TEST(StarFieldTest, NewStarsFollowTheirRanges)
{
    std::srand(7);
    for (int i = 0; i < 2000; i++) {
        const Star s = new_star();
        ASSERT_EQ(s.x, STAR_START_X);
        ASSERT_TRUE(s.y >= 0 && s.y <= 479);
        ASSERT_TRUE(s.speed >= 1 && s.speed <= 3);
        ASSERT_TRUE(s.size >= 1 && s.size <= 2);
        for (int c : {s.c1, s.c2, s.c3}) ASSERT_TRUE(c >= 0 && c <= 254);
    }
}

TEST(StarFieldTest, AStarPastTheRightEdgeIsReplacedAtTheEndAndMovesInTheSameStep)
{
    stars.clear();
    Star leaving;
    leaving.x = 643;
    leaving.speed = 3;
    Star staying;
    staying.x = 100;
    staying.speed = 2;
    stars = {leaving, staying};
    // 643 + 3 = 646 is past 645, so the first star goes and the other moves up to index 0. The new
    // star's speed is random, so its expected place is worked out from the star itself.
    step_star_field();
    ASSERT_EQ(stars.size(), 2u);
    EXPECT_EQ(stars[0].x, 102);
    EXPECT_EQ(stars[1].x, STAR_START_X + stars[1].speed);

    // Exactly 645 is still on the screen.
    stars = {leaving};
    stars[0].x = 643;
    stars[0].speed = 2;
    step_star_field();
    EXPECT_EQ(stars[0].x, 645);
    stars.clear();
}

TEST(StarFieldTest, FillingSpreadsAThousandStarsAcrossTheScreen)
{
    stars.clear();
    std::srand(11);
    fill_star_field();
    ASSERT_EQ(stars.size(), static_cast<size_t>(STAR_COUNT));
    int columns[4] = {};
    for (const Star &s : stars) {
        ASSERT_TRUE(s.x >= STAR_START_X && s.x <= STAR_GONE_X);
        // Stars beyond either edge are allowed but not counted: x from 480 to 639 falls in the
        // last column, while 640 / 160 = 4 would index past the array.
        if (s.x >= 0 && s.x < 640) columns[s.x / 160]++;
    }
    for (int c : columns) EXPECT_GT(c, 100) << "stars in every quarter of the screen";

    // Stars keep moving through a level with the star field.
    level.clear();
    level.background = 0;
    const int first_x = stars[0].x;
    update_level(level);
    EXPECT_NE(stars[0].x, first_x);
    stars.clear();
}

} // namespace
