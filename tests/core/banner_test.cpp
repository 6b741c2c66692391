// The map-name banner: slide in, rest two seconds in the middle, slide out.
#include <allegro.h>
#include <cstdio>
#include <gtest/gtest.h>
#include <vector>

#include "game/core/banner.h"
#include "level/level.h"

namespace {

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
    while (banner_active() && xs.size() < 1000) {
        update_banner();
        xs.push_back(banner.x);
    }
    ASSERT_FALSE(banner_active());

    size_t i = 0;
    int previous = -w;
    for (; xs[i] < banner.target_x; i++, previous += 22) ASSERT_EQ(xs[i], previous + 22) << "tick " << i;
    const size_t arrived = i;
    while (xs[i] == banner.target_x) i++;
    EXPECT_EQ(i - arrived, 119u) << "the tick that ends the rest already moves on";
    EXPECT_EQ(banner.hold, BANNER_HOLD_TICKS);
    for (; i < xs.size(); i++) ASSERT_EQ(xs[i], xs[i - 1] + 22) << "tick " << i;
    EXPECT_GE(xs.back(), 640);
    EXPECT_LT(xs[xs.size() - 2], 640) << "inactive in the first tick at the right edge";
}

TEST(BannerTest, AnEmptyNameStopsARunningBanner)
{
    std::snprintf(level.name, sizeof level.name, "Level");
    start_banner();
    update_banner();
    level.name[0] = '\0';
    start_banner();
    EXPECT_FALSE(banner_active());
}

TEST(BannerTest, DrawsTheNameOnItsBackingColour)
{
    std::snprintf(level.name, sizeof level.name, "Mox");
    start_banner();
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

} // namespace
