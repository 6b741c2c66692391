// The logo: 128 ticks of fade-in, 120 at full brightness, 128 of fade-out.
#include <allegro.h>
#include <gtest/gtest.h>

#include "game/core/back_buffer.h"
#include "game/story/logo.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "level/ticks.h"
#include "tests/story/story_fixture.h"

namespace mox::test {
namespace {

class LogoTest : public StoryTest {};

TEST_F(LogoTest, FadesInHoldsAndFadesOut)
{
    LogoScene logo;
    int brighter = 0, full = 0, darker = 0, ticks = 0;
    bool done = false;
    // The cap of 1000 ends the loop even if update() never reports done; the totals below then
    // fail instead of the test hanging.
    while (!done && ticks < 1000) {
        const int before = logo.darkness;
        done = logo.update();
        ticks++;
        if (logo.darkness < before) brighter++;
        if (logo.darkness > before) darker++;
        // Counted apart from the two fades, so a tick that brings darkness down to 0 adds to both
        // brighter and full.
        if (logo.darkness <= 0) full++;
        if (ticks <= 128) {
            // The totals alone would not show the order of the fades.
            ASSERT_EQ(darker, 0) << "fading in, tick " << ticks;
        }
    }
    EXPECT_EQ(brighter, 128);
    EXPECT_EQ(full, 120);
    EXPECT_EQ(darker, 128);
    // 128 + 120 + 128 is 376, less the one tick counted twice.
    EXPECT_EQ(ticks, 375) << "the last fade-in tick is the first at full brightness";
    EXPECT_GE(logo.darkness, 255);
}

// The modal logo: black at first, the logo itself at full brightness, and a
// cleared back buffer when it returns.
TEST_F(LogoTest, RunsOnTheTicksAndLeavesTheScreenBlack)
{
    // Static because the hook is a lambda without captures; reset by hand so that a repeated run
    // starts from 0.
    static int frames, black_frames, logo_frames;
    frames = black_frames = logo_frames = 0;
    present_frame = [] {
        BITMAP *picture = data_bitmap(system_data, SYS_LOGO);
        bool black = true, same = true;
        // A coarse grid of 13 rows by 16 columns, 208 pixels, stands for the whole frame.
        for (int y = 0; y < 480; y += 37)
            for (int x = 0; x < 640; x += 41) {
                black = black && getpixel(back_buffer, x, y) == 0;
                same = same && getpixel(back_buffer, x, y) == getpixel(picture, x, y);
            }
        black_frames += black;
        logo_frames += same;
        frames++;
        // Plays the timer's part: each frame shown makes one more tick due.
        tick_counter++;
    };
    tick_counter = 50;  // pending before the logo: dropped
    logo_scene();
    EXPECT_EQ(frames, 376) << "a frame before the first tick, then one per tick";
    EXPECT_EQ(black_frames, 2) << "the first and the last";
    // A lower bound, since very slight darkness may round away and leave the sampled pixels equal
    // to the picture's.
    EXPECT_GE(logo_frames, 120);
    EXPECT_EQ(getpixel(back_buffer, 320, 240), 0);
}

} // namespace
} // namespace mox::test
