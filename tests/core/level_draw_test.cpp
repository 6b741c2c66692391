// draw_level with the real datafiles: background scroll, the cell drawing
// order, the exit trail and the flipped teleport exits.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/core/level_view.h"
#include "game/core/star_field.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "level/level.h"
#include "tests/support/test_support.h"

namespace {

// Builds small levels by hand, draws them into an off-screen 640x480 bitmap and compares single
// pixels with the datafile images or colours they should come from. The fixture loads the game
// data and prepares the shared level and stars before each test, and frees the bitmaps afterwards.
// The tests then set cells, teleports, exit or scroll fields, call draw_level or
// draw_level_background and read the target back. Cells are 32 pixels square, so a pixel's place
// is the cell index times 32 plus an offset. Magenta is the transparent colour, which the tests
// either avoid or use as a hole to look through.
int mask() { return makecol(255, 0, 255); }

class LevelDrawTest : public testing::Test {
protected:
    void SetUp() override
    {
        mox::test::load_game_data();
        set_level_animation_timing();
        level.clear();
        level.teleports.clear();
        level.background = 0;  // with no stars: a black background
        stars.clear();
        target = create_bitmap(640, 480);
        clear_to_color(target, 0);
    }
    void TearDown() override
    {
        destroy_bitmap(target);
        for (BITMAP *b : strips) destroy_bitmap(b);
        // The list is global, so entries left here would still be drawn in the next test, after
        // their strips have been destroyed.
        block_animations.clear();
    }

    // A one-frame strip: left half in `left`, right half in `right`.
    BITMAP *strip(int left, int right)
    {
        BITMAP *b = create_bitmap(32, 32);
        rectfill(b, 0, 0, 15, 31, left);
        rectfill(b, 16, 0, 31, 31, right);
        // Kept so that TearDown can free it: the tests pass strips straight to add_block_animation
        // and hold no pointer themselves.
        strips.push_back(b);
        return b;
    }

    // An opaque pixel of a 32x32 area of an image, or false if none.
    static bool opaque_pixel(BITMAP *image, int sx, int &x, int &y)
    {
        // Scans row by row and stops with x and y at the first hit. They count from the area's
        // corner, so callers add sx again. With no hit both end at 32 and must not be used.
        for (y = 0; y < 32; y++)
            for (x = 0; x < 32; x++)
                if (getpixel(image, sx + x, y) != mask()) return true;
        return false;
    }

    BITMAP *target = nullptr;
    std::vector<BITMAP *> strips;
};

TEST_F(LevelDrawTest, TwoAnimationsInACellGoUnderTheTilesWithTheOldestAgainOnTop)
{
    const int red = makecol(255, 0, 0), green = makecol(0, 255, 0);
    // Red covers columns 0 to 15 and is masked from 16 on. Offset 4 therefore tells which strip is
    // on top, and offset 28 looks through red's hole at whatever lies below.
    add_block_animation(strip(red, mask()), 2, 1, 3, 4);
    add_block_animation(strip(green, green), 2, 1, 3, 4);
    draw_level(target, level);
    EXPECT_EQ(getpixel(target, 3 * 32 + 4, 4 * 32 + 4), red) << "the first animation on top";
    EXPECT_EQ(getpixel(target, 3 * 32 + 28, 4 * 32 + 4), green) << "the second shows through its hole";

    // With a solid tile in the cell, only the first animation shows over it.
    level.solid[3][4] = TILE_DEFAULT;
    BITMAP *tile = cell_image(TILE_DEFAULT);
    ASSERT_NE(tile, nullptr);
    clear_to_color(target, 0);
    draw_level(target, level);
    EXPECT_EQ(getpixel(target, 3 * 32 + 4, 4 * 32 + 4), red);
    const int under = getpixel(tile, 28, 4);
    // The tile covers the second animation, so its own pixel is expected here; green remains right
    // only where the tile itself is masked.
    EXPECT_EQ(getpixel(target, 3 * 32 + 28, 4 * 32 + 4), under == mask() ? green : under);
}

TEST_F(LevelDrawTest, AnAnimationHidesTheSpecialImageOfItsCell)
{
    level.solid[5][5] = CELL_STANDING_BLOCK;
    BITMAP *image = data_bitmap(build_tiles_data, BUILD_STANDING_BLOCK);
    ASSERT_NE(image, nullptr);
    int x, y;
    ASSERT_TRUE(opaque_pixel(image, 16, x, y));  // in the right half
    draw_level(target, level);
    EXPECT_EQ(getpixel(target, 5 * 32 + 16 + x, 5 * 32 + y), getpixel(image, 16 + x, y));

    // Masked on the right, where the pixel was searched for: a 0 there means the block's image was
    // left out, not just covered.
    add_block_animation(strip(makecol(0, 0, 255), mask()), 2, 1, 5, 5);
    clear_to_color(target, 0);
    draw_level(target, level);
    EXPECT_EQ(getpixel(target, 5 * 32 + 16 + x, 5 * 32 + y), 0) << "only the animation is drawn";
}

TEST_F(LevelDrawTest, ScrollOffsetShiftsThePictureWithWrapAndTheFullPeriodIsUnshifted)
{
    BITMAP *picture = data_bitmap(backgrounds_data, 1);
    ASSERT_NE(picture, nullptr);
    level.background = 1;
    struct Case {
        int vx, vy, offset;
        int dx, dy;  // where picture pixel (px, py) lands, before wrapping
    } cases[] = {
        {1, 0, 100, 100, 0}, {-2, 0, 640, 0, 0}, {3, 0, 0, 0, 0},
        {0, 1, 70, 0, 70},   {0, -1, 480, 0, 0}, {0, 0, 300, 0, 0},
    };
    // dx and dy are how far the picture moves right and down. An offset of a full 640 or 480
    // leaves it unshifted, and with both velocities 0 the offset is ignored, as in the last case.
    for (const Case &c : cases) {
        level.scroll_vx = c.vx;
        level.scroll_vy = c.vy;
        level.scroll_offset = c.offset;
        draw_level_background(target, level);
        // The samples straddle the wrap. With offset 100, column 539 lands on 639 and column 600
        // wraps to 60; with offset 70, row 409 lands on 479 and row 479 wraps to 69.
        for (int px : {0, 57, 539, 600, 639})
            for (int py : {0, 101, 409, 479}) {
                const int tx = (px + c.dx) % 640, ty = (py + c.dy) % 480;
                ASSERT_EQ(getpixel(target, tx, ty), getpixel(picture, px, py))
                    << "velocity " << c.vx << "," << c.vy << " offset " << c.offset << " pixel " << px << ","
                    << py;
            }
    }
}

TEST_F(LevelDrawTest, TheNewestExitFrameIsOpaque)
{
    BITMAP *exit_strip = data_bitmap(build_tiles_data, BUILD_EXIT_STRIP);
    ASSERT_NE(exit_strip, nullptr);
    // The exit's position is in pixels, while teleports are given in cells.
    level.exit_x = 10 * 32;
    level.exit_y = 7 * 32;
    const int frames = level.exit_last_frame + 1;
    int checked = 0;
    for (int f = 0; f < frames; f++) {
        level.exit_frame = f;
        // The newest frame of the trail is five after exit_frame, wrapped by the frame count: with
        // 8 frames, say, exit_frame 6 gives (6 + 5) % 8 = 3.
        const int newest = (f + 5) % frames;
        int x, y;
        if (!opaque_pixel(exit_strip, newest * 32, x, y)) continue;
        clear_to_color(target, 0);
        draw_level(target, level);
        EXPECT_EQ(getpixel(target, 10 * 32 + x, 7 * 32 + y), getpixel(exit_strip, newest * 32 + x, y))
            << "frame " << f;
        checked++;
    }
    EXPECT_GT(checked, 0) << "no exit frame has an opaque pixel to check";
}

TEST_F(LevelDrawTest, TeleportExitsShowTheFrameUpsideDown)
{
    BITMAP *strip_image = data_bitmap(build_tiles_data, BUILD_TELEPORT_STRIP);
    ASSERT_NE(strip_image, nullptr);
    // Entrance cell x and y, then exit cell x and y.
    level.teleports.push_back({2, 2, 12, 9});
    level.teleports.push_back({4, 2, 14, 9});
    level.teleport_frame = level.teleport_last_frame;
    int x, y;
    ASSERT_TRUE(opaque_pixel(strip_image, level.teleport_frame * 32, x, y));
    const int colour = getpixel(strip_image, level.teleport_frame * 32 + x, y);
    draw_level(target, level);
    // Only the rows are turned over: row 0 of the frame becomes row 31 of the exit, and columns
    // stay where they are.
    for (int ex : {12, 14}) EXPECT_EQ(getpixel(target, ex * 32 + x, 9 * 32 + 31 - y), colour) << "exit " << ex;
    for (int in : {2, 4}) EXPECT_EQ(getpixel(target, in * 32 + x, 2 * 32 + y), colour) << "entrance " << in;
}

// With several teleports on a map, the player must see which entrance leads
// to which exit: each teleport's two ends look alike (the exit is the entrance
// upside down) and unlike every other teleport's.
TEST_F(LevelDrawTest, EachTeleportsEntranceMatchesItsExitAndDiffersFromTheOthers)
{
    level.teleports.push_back({1, 1, 11, 8});
    level.teleports.push_back({3, 1, 13, 8});
    level.teleports.push_back({5, 1, 15, 8});
    level.exit_x = 19 * 32;  // the exit door away from them all
    level.exit_y = 14 * 32;
    level.teleport_frame = 0;
    draw_level(target, level);

    // Average colour of an entrance cell. Each of its 32 x 32 = 1024 pixels adds 1/1024 of its
    // value, so the channels stay on the 0 to 255 scale.
    struct Mean {
        double r = 0, g = 0, b = 0;
    };
    std::vector<Mean> means;
    for (const Teleport &t : level.teleports) {
        const int ex = t.entrance_x * 32, ey = t.entrance_y * 32, xx = t.exit_x * 32, xy = t.exit_y * 32;
        int mismatched = 0;
        Mean m;
        for (int y = 0; y < 32; y++)
            for (int x = 0; x < 32; x++) {
                const int c = getpixel(target, ex + x, ey + y);
                mismatched += c != getpixel(target, xx + x, xy + 31 - y);
                m.r += getr(c) / 1024.0;
                m.g += getg(c) / 1024.0;
                m.b += getb(c) / 1024.0;
            }
        EXPECT_EQ(mismatched, 0) << "teleport from " << t.entrance_x << "," << t.entrance_y;
        means.push_back(m);
    }
    for (size_t i = 0; i < means.size(); i++)
        for (size_t j = i + 1; j < means.size(); j++) {
            const Mean &a = means[i], &b = means[j];
            // Straight-line distance between the two average colours. Averages of (100, 100, 100)
            // and (100, 112, 116) are sqrt(144 + 256) = 20 apart, which still fails, as the
            // distance must exceed 20.
            const double apart = std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                                           (a.b - b.b) * (a.b - b.b));
            EXPECT_GT(apart, 20.0) << "teleports " << i << " and " << j << " look alike";
        }
}

} // namespace
