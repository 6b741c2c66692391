// The map-name banner: slide in, rest two seconds in the middle, slide out.
#include <allegro.h>
#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <gtest/gtest.h>
#include <vector>

#include "game/core/banner.h"
#include "level/datafiles.h"
#include "level/level.h"
#include "tests/support/test_support.h"

namespace {

// Every tick's x is recorded first and then read in three stretches: the slide in, the rest and
// the slide out.
TEST(BannerTest, SlidesInRestsCentredForTwoSecondsAndSlidesOut)
{
    std::snprintf(level.name, sizeof level.name, "Eight ch");  // 64 px in Allegro's 8x8 font
    start_banner();
    ASSERT_TRUE(banner_active());
    ASSERT_NE(banner.bitmap, nullptr);
    const int w = banner.bitmap->w;
    EXPECT_EQ(banner.x, -w) << "starts fully off the left edge";
    EXPECT_EQ(banner.target_x, 320 - w / 2);
    EXPECT_EQ(banner.y, 240 - banner.bitmap->h / 2);

    std::vector<int> xs;
    // The cap of 1000 ticks keeps a banner that never ends from hanging the test; the assertion
    // after the loop then fails instead.
    while (banner_active() && xs.size() < 1000) {
        update_banner();
        xs.push_back(banner.x);
    }
    ASSERT_FALSE(banner_active());

    size_t i = 0;
    int previous = -w;
    // The loop stops at the arrival tick without checking its step, which may be shorter than 22
    // because x must land exactly on target_x.
    for (; xs[i] < banner.target_x; i++, previous += 22) ASSERT_EQ(xs[i], previous + 22) << "tick " << i;
    const size_t arrived = i;
    while (xs[i] == banner.target_x) i++;
    // The arrival tick counts among the 119, since its recorded x already equals target_x.
    EXPECT_EQ(i - arrived, 119u) << "the tick that ends the rest already moves on";
    EXPECT_EQ(banner.hold, BANNER_HOLD_TICKS);
    // Here xs[i - 1] is still target_x, so the first step out must be a full 22 as well.
    for (; i < xs.size(); i++) ASSERT_EQ(xs[i], xs[i - 1] + 22) << "tick " << i;
    EXPECT_GE(xs.back(), 640);
    EXPECT_LT(xs[xs.size() - 2], 640) << "inactive in the first tick at the right edge";
}

TEST(BannerTest, AnEmptyNameStopsARunningBanner)
{
    std::snprintf(level.name, sizeof level.name, "Level");
    start_banner();
    update_banner();
    // The banner is already sliding at this point, so the second start has to end it, not just
    // decline to begin a new one.
    level.name[0] = '\0';
    start_banner();
    EXPECT_FALSE(banner_active());
}

TEST(BannerTest, DrawsTheNameOnItsBackingColour)
{
    std::snprintf(level.name, sizeof level.name, "Mox");
    start_banner();
    // From -w to the middle is 320 + w / 2 pixels; 30 steps of 22 cover 660, enough for any banner
    // up to 680 wide, and the rest is still running.
    for (int i = 0; i < 30; i++) update_banner();
    BITMAP *target = create_bitmap(640, 480);
    clear_to_color(target, makecol(0, 0, 0));
    draw_banner(target);
    const int backing_colour = makecol(141, 147, 197), black = makecol(0, 0, 0);
    int backing = 0, ink = 0;
    for (int y = banner.y; y < banner.y + banner.bitmap->h; y++)
        for (int x = banner.x; x < banner.x + banner.bitmap->w; x++) {
            const int c = getpixel(target, x, y);
            backing += c == backing_colour;
            ink += c == black;
        }
    EXPECT_GT(backing, 0);
    EXPECT_GT(ink, 0) << "the name in black";
    destroy_bitmap(target);
    destroy_banner();
}

// Pixels of (about) the backing colour from the edge of the name's ink
// outward, along the row or column through the middle of the ink, until the
// frame's rim. The frame's smoothed edge may differ from it by a few steps.
int room(BITMAP *b, int x, int y, int dx, int dy)
{
    // The three channel differences are summed: 5 off in each gives 15 and passes, 6 off in each
    // gives 18 and fails.
    auto backing = [&](int c) {
        return std::abs(getr(c) - 141) + std::abs(getg(c) - 147) + std::abs(getb(c) - 197) <= 16;
    };
    int n = 0;
    // Stepping before the first look leaves the ink pixel itself out of the count.
    for (x += dx, y += dy; x >= 0 && y >= 0 && x < b->w && y < b->h && backing(getpixel(b, x, y)); x += dx, y += dy)
        n++;
    return n;
}

// With the game's own font and frame, the name has 6 to 8 pixels of room
// inside the frame on every side, however tall its letters are.
TEST(BannerTest, TheNameHasRoomInsideItsFrameOnEverySide)
{
    ASSERT_TRUE(mox::test::load_game_data());
    take_banner_font();
    BITMAP *target = create_bitmap(640, 480);
    ASSERT_NE(target, nullptr);
    const int black = makecol(0, 0, 0);
    for (const char *name : {"Sleepy Hollow", "ARCH", "a ~ o"}) {
        SCOPED_TRACE(name);
        std::snprintf(level.name, sizeof level.name, "%s", name);
        start_banner();
        // Sixty ticks fall inside the rest: arrival takes about 30 at most, and 119 ticks are
        // spent in the middle.
        for (int i = 0; i < 60; i++) update_banner();
        ASSERT_TRUE(banner.arrived);
        // Neither black nor near the backing colour, so the surroundings are not taken for ink and
        // room() cannot run on into them.
        clear_to_color(target, makecol(20, 20, 40));
        draw_banner(target);
        // The extremes start inside out so that the first black pixel sets all four; right stays
        // -1 if none is found.
        int left = 640, right = -1, top = 480, bottom = -1;
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++)
                if (getpixel(target, x, y) == black) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, 0) << "the name is drawn";
        const int mid_x = (left + right) / 2, mid_y = (top + bottom) / 2;
        const int sides[4] = {room(target, left, mid_y, -1, 0), room(target, right, mid_y, 1, 0),
                              room(target, mid_x, top, 0, -1), room(target, mid_x, bottom, 0, 1)};
        for (int side = 0; side < 4; side++) {
            EXPECT_GE(sides[side], 6) << "side " << side;
            EXPECT_LE(sides[side], 8) << "side " << side;
        }
    }
    destroy_bitmap(target);
    destroy_banner();
    // The banner tests above count on Allegro's built-in font, so the one taken here must not
    // outlive this test.
    banner.font = nullptr;
}

} // namespace
