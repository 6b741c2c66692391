// Where the picture goes on screens of any size: the factor, the modes tried
// in their order, the centring, the scaling itself, and the mapping of
// screen points back to picture pixels.
#include <allegro.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "level/picture_screen.h"
#include "level/screen_options.h"

namespace {

struct Mode {
    int driver, depth, w, h;
    bool operator==(const Mode &o) const { return driver == o.driver && depth == o.depth && w == o.w && h == o.h; }
};

std::vector<Mode> tried, available;

// The attempt is noted before the answer is known, so failed modes show up in the list too.
// Driver, depth, width and height must all match for the mode to open.
bool stand_in(int driver, int depth, int w, int h)
{
    tried.push_back({driver, depth, w, h});
    for (const Mode &m : available)
        if (m == Mode{driver, depth, w, h}) return true;
    return false;
}

// The sizes the full-screen driver lists (any that the stand-in can set).
bool listed(int w, int h)
{
    // Depth is left out of the comparison, so a size can be listed here and still fail in
    // stand_in. The case "a listed mode that fails all the same" relies on it: 640x480 is there at
    // 24 bits, but is tried at 16 and 15.
    for (const Mode &m : available)
        if (m.driver == GFX_AUTODETECT_FULLSCREEN && m.w == w && m.h == h) return true;
    return false;
}

constexpr int W = GFX_AUTODETECT_WINDOWED, F = GFX_AUTODETECT_FULLSCREEN;

class PictureScreenTest : public testing::Test {
protected:
    void SetUp() override { full_screen_mode_exists = listed; }
    void TearDown() override
    {
        // The lookup and the placement are globals of the program, so they are put back for
        // whatever test runs next.
        full_screen_mode_exists = allegro_full_screen_mode_exists;
        picture_placement = {};
        tried.clear();
        available.clear();
    }
};

TEST_F(PictureScreenTest, AWindowTakesTheLargestFactorThatLeavesRoomForPanels)
{
    // The height limit is 90% of the desktop's, to leave room for panels: for 1080 it is 972, so 2
    // x 480 = 960 fits and 3 x 480 = 1440 does not. The width has no such margin: on 1280x1067,
    // factor 2 gives a window 1280 wide, the whole desktop, and is still chosen.
    struct Case {
        int desktop_w, desktop_h, w, h, scale;
    } cases[] = {
        {1920, 1080, 640, 480, 2},  // 960 fits within 90% of 1080
        {2560, 1440, 800, 600, 2},  // 1800 would not fit 1296
        {3840, 2160, 640, 480, 4},
        {3840, 2160, 800, 600, 3},
        {1024, 768, 640, 480, 1},
        {1280, 1024, 640, 480, 1},  // 960 is more than 90% of 1024
        {1280, 1067, 640, 480, 2},  // 90% of 1067 is 960: just fits
        {600, 400, 640, 480, 1},    // too small for even one: 1 all the same
        {0, 0, 640, 480, 1},        // desktop unknown
    };
    for (const Case &c : cases)
        EXPECT_EQ(window_scale(c.desktop_w, c.desktop_h, c.w, c.h), c.scale) << c.desktop_w << "x" << c.desktop_h;
}

TEST_F(PictureScreenTest, ModesAreTriedInOrderAndTheFirstThatWorksPlacesThePicture)
{
    struct Case {
        const char *what;
        // The values are window or full screen, the forced factor (0 picks one), the picture's
        // width and height, and in some cases a depth to try first. Without that depth, 16 bits
        // are tried and then 15.
        ScreenRequest request;
        int desktop_w, desktop_h;
        std::vector<Mode> available;
        bool opened;
        // The full sequence of attempts, not just the one that worked. In a window, the depths are
        // gone through at one factor before the next smaller factor is tried, so a forced 3 goes
        // through 1920x1440 and 1280x960 before 640x480 opens.
        std::vector<Mode> tried;
        // Windows have offset 0, 0. On a full screen the rest is split evenly: 640x480 at factor 2
        // on 1920x1080 leaves 640 by 120, so the picture starts at 320, 60. Cases where no mode
        // opens expect the default placement.
        PicturePlacement placed;
    } cases[] = {
        {"window at the fitting factor", {true, 0, 640, 480}, 1920, 1080, {{W, 16, 1280, 960}},
         true, {{W, 16, 1280, 960}}, {2, 0, 0}},
        {"window at 15 bits", {true, 0, 640, 480}, 1920, 1080, {{W, 15, 1280, 960}},
         true, {{W, 16, 1280, 960}, {W, 15, 1280, 960}}, {2, 0, 0}},
        {"a window too large steps down", {true, 3, 640, 480}, 1920, 1080, {{W, 16, 640, 480}},
         true, {{W, 16, 1920, 1440}, {W, 15, 1920, 1440}, {W, 16, 1280, 960}, {W, 15, 1280, 960}, {W, 16, 640, 480}},
         {1, 0, 0}},
        {"forced factor 1", {true, 1, 640, 480}, 1920, 1080, {{W, 16, 640, 480}}, true, {{W, 16, 640, 480}}, {1, 0, 0}},
        {"full screen at the picture's own size", {false, 0, 640, 480}, 1920, 1080,
         {{F, 16, 640, 480}, {F, 16, 1920, 1080}}, true, {{F, 16, 640, 480}}, {1, 0, 0}},
        {"no 640x480: the desktop's size, scaled and centred", {false, 0, 640, 480}, 1920, 1080,
         {{F, 16, 1920, 1080}}, true, {{F, 16, 1920, 1080}}, {2, 320, 60}},
        {"editor on a 4K desktop", {false, 0, 800, 600}, 3840, 2160, {{F, 15, 3840, 2160}}, true,
         {{F, 16, 3840, 2160}, {F, 15, 3840, 2160}}, {3, 720, 180}},
        {"a listed mode that fails all the same", {false, 0, 640, 480}, 1920, 1080,
         {{F, 24, 640, 480}, {F, 16, 1920, 1080}}, true,
         {{F, 16, 640, 480}, {F, 15, 640, 480}, {F, 16, 1920, 1080}}, {2, 320, 60}},
        {"a forced factor caps the desktop's", {false, 2, 640, 480}, 3840, 2160, {{F, 16, 3840, 2160}}, true,
         {{F, 16, 3840, 2160}}, {2, 1280, 600}},
        {"nothing at all: the caller falls back", {false, 0, 640, 480}, 1920, 1080, {}, false,
         {{F, 16, 1920, 1080}, {F, 15, 1920, 1080}}, {}},
        {"unknown desktop: the picture's own size, listed or not", {false, 0, 640, 480}, 0, 0, {}, false,
         {{F, 16, 640, 480}, {F, 15, 640, 480}}, {}},
        {"the desktop's depth first", {true, 0, 640, 480, 32}, 1920, 1080, {{W, 32, 1280, 960}}, true,
         {{W, 32, 1280, 960}}, {2, 0, 0}},
        {"no 32 bits: 16, at each factor", {true, 0, 640, 480, 32}, 1920, 1080, {{W, 16, 640, 480}}, true,
         {{W, 32, 1280, 960}, {W, 16, 1280, 960}, {W, 15, 1280, 960}, {W, 32, 640, 480}, {W, 16, 640, 480}},
         {1, 0, 0}},
        {"full screen at the desktop's size and depth", {false, 0, 640, 480, 32}, 1920, 1080,
         {{F, 32, 1920, 1080}}, true, {{F, 32, 1920, 1080}}, {2, 320, 60}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that the placement of an earlier success cannot be taken for
        // the result of a failure.
        picture_placement = {};
        tried.clear();
        available = c.available;
        EXPECT_EQ(open_picture_screen(c.request, stand_in, c.desktop_w, c.desktop_h), c.opened);
        EXPECT_EQ(tried, c.tried);
        EXPECT_EQ(picture_placement.scale, c.placed.scale);
        EXPECT_EQ(picture_placement.x, c.placed.x);
        EXPECT_EQ(picture_placement.y, c.placed.y);
    }
}

TEST_F(PictureScreenTest, ScreenPointsMapToPicturePixelsAndOffThePictureOutside)
{
    // Offset 320, 60 at factor 2: screen x 1599 gives (1599 - 320) / 2 = 639, the last column.
    // Left of the picture the result must round down, as 319 - 320 = -1 divided by 2 would give 0
    // in C++ and hit the first column. Points past the edges are not clamped: 1600 gives 640.
    picture_placement = {2, 320, 60};
    struct Case {
        int sx, sy, px, py;
    } cases[] = {
        {320, 60, 0, 0}, {321, 61, 0, 0}, {322, 62, 1, 1}, {1599, 1019, 639, 479},
        {319, 59, -1, -1},  // just left of and above the picture: not its first pixel
        {1600, 1020, 640, 480}, {0, 0, -160, -30},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(picture_x(c.sx), c.px) << c.sx;
        EXPECT_EQ(picture_y(c.sy), c.py) << c.sy;
    }
}

// Every pixel becomes a block of scale x scale of its colour, rows outside
// the band are left alone, at each depth the programs may run at.
TEST_F(PictureScreenTest, ScalingMakesEachPixelABlockAndTouchesOnlyTheRowsAsked)
{
    for (int depth : {15, 16, 32, 24}) {
        for (int scale : {1, 2, 3}) {
            SCOPED_TRACE("depth " + std::to_string(depth) + " scale " + std::to_string(scale));
            BITMAP *picture = create_bitmap_ex(depth, 5, 4);
            BITMAP *target = create_bitmap_ex(depth, 5 * scale, 4 * scale);
            const int untouched = makecol_depth(depth, 1, 2, 3);
            clear_to_color(target, untouched);
            // The steps of 40 and 60 still differ when a channel is cut to 5 bits (40 >> 3 is 5),
            // so a pixel taken from the wrong column or row shows up. Blue 200 keeps the picture's
            // colours apart from the untouched one.
            for (int y = 0; y < 4; y++)
                for (int x = 0; x < 5; x++) putpixel(picture, x, y, makecol_depth(depth, 40 * x, 60 * y, 200));
            // The band is half open: 1, 3 means picture rows 1 and 2. At scale 3 these fill target
            // rows 3 to 8.
            scale_picture_rows(picture, target, scale, 1, 3);
            for (int ty = 0; ty < 4 * scale; ty++)
                for (int tx = 0; tx < 5 * scale; tx++) {
                    const int row = ty / scale;
                    const int want = row >= 1 && row < 3 ? getpixel(picture, tx / scale, row) : untouched;
                    ASSERT_EQ(getpixel(target, tx, ty), want) << "at " << tx << "," << ty;
                }
            destroy_bitmap(picture);
            destroy_bitmap(target);
        }
    }
}

// A 15- or 16-bit picture shown on a 32-bit screen: every colour it can hold
// comes out as Allegro's own blit converts it, in either layout of the
// 16-bit pixels (a new mode may change it between two frames), and rows
// outside the band are left alone.
TEST_F(PictureScreenTest, ScalingIntoA32BitTargetConvertsEachColourAsAllegrosBlit)
{
    // These shifts are Allegro globals that its colour conversions read, so they are saved here
    // and put back at the end for later tests.
    const int saved16[3] = {_rgb_r_shift_16, _rgb_g_shift_16, _rgb_b_shift_16};
    const int saved15[3] = {_rgb_r_shift_15, _rgb_g_shift_15, _rgb_b_shift_15};
    for (bool rgb : {false, true}) {
        _rgb_r_shift_16 = rgb ? 11 : 0, _rgb_b_shift_16 = rgb ? 0 : 11;
        _rgb_r_shift_15 = rgb ? 10 : 0, _rgb_b_shift_15 = rgb ? 0 : 10;
        // At 16 bits the picture is 256 by 256, 65536 pixels; at 15 bits it is 256 by 128, 32768
        // pixels.
        for (int depth : {16, 15}) {
            // One pixel of each colour the depth holds.
            BITMAP *picture = create_bitmap_ex(depth, 256, depth == 16 ? 256 : 128);
            // The raw pixel value is written, not a colour made from channels, so the counting
            // holds in either layout: the last pixel is 255 * 256 + 255 = 65535 at 16 bits.
            for (int y = 0; y < picture->h; y++)
                for (int x = 0; x < 256; x++) putpixel(picture, x, y, y * 256 + x);
            BITMAP *converted = create_bitmap_ex(32, picture->w, picture->h);
            // Done after the shifts are set, so Allegro converts with the same layout as the
            // scaler. The copy has the picture's size and serves as the reference for the three
            // scales.
            blit(picture, converted, 0, 0, 0, 0, picture->w, picture->h);
            for (int scale : {1, 2, 3}) {
                SCOPED_TRACE(std::string(rgb ? "RGB" : "BGR") + " depth " + std::to_string(depth) + " scale " +
                             std::to_string(scale));
                BITMAP *target = create_bitmap_ex(32, picture->w * scale, picture->h * scale);
                const int untouched = makecol32(1, 2, 3);
                clear_to_color(target, untouched);
                // Leaves out the first and the last row, so both edges of the band are checked for
                // spilling.
                scale_picture_rows(picture, target, scale, 1, picture->h - 1);
                for (int ty = 0; ty < target->h; ty++)
                    for (int tx = 0; tx < target->w; tx++) {
                        const int row = ty / scale;
                        const int want =
                            row >= 1 && row < picture->h - 1 ? getpixel(converted, tx / scale, row) : untouched;
                        ASSERT_EQ(getpixel(target, tx, ty), want) << "at " << tx << "," << ty;
                    }
                destroy_bitmap(target);
            }
            destroy_bitmap(converted);
            destroy_bitmap(picture);
        }
    }
    _rgb_r_shift_16 = saved16[0], _rgb_g_shift_16 = saved16[1], _rgb_b_shift_16 = saved16[2];
    _rgb_r_shift_15 = saved15[0], _rgb_g_shift_15 = saved15[1], _rgb_b_shift_15 = saved15[2];
}

TEST(ScreenOptionsTest, ReadsTheScreenOptionsAndRefusesTheRest)
{
    struct Case {
        std::vector<const char *> args;
        bool ok;
        // A scale of 0 means no factor was given. For windowed, -1 means neither option was seen,
        // 0 full screen and 1 a window. After a refusal, what was read before it stays: "--window
        // --fullscreen" leaves 1.
        int scale, windowed;
        std::string error;
    } cases[] = {
        {{}, true, 0, -1, ""},
        {{"--scale", "3"}, true, 3, -1, ""},
        {{"--window", "--scale", "1"}, true, 1, 1, ""},
        {{"--fullscreen"}, true, 0, 0, ""},
        {{"--window", "--window"}, true, 0, 1, ""},
        {{"--scale"}, false, 0, -1, "--scale needs a whole factor from 1 to 8"},
        {{"--scale", "0"}, false, 0, -1, "--scale needs a whole factor from 1 to 8"},
        {{"--scale", "2x"}, false, 0, -1, "--scale needs a whole factor from 1 to 8"},
        {{"--scale", "99999999999"}, false, 0, -1, "--scale needs a whole factor from 1 to 8"},
        {{"--window", "--fullscreen"}, false, 0, 1, "--window and --fullscreen exclude each other"},
        {{"-f"}, false, 0, -1, "unknown option '-f'"},
    };
    for (const Case &c : cases) {
        // The program name takes place 0, as in a real command line, and reading starts at index
        // 1. With no arguments there is nothing to read, which is accepted.
        std::vector<const char *> argv = {"prog"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        ScreenOptions options;
        std::string error;
        EXPECT_EQ(read_screen_options(static_cast<int>(argv.size()), argv.data(), 1, options, error), c.ok)
            << (c.args.empty() ? "(none)" : c.args[0]);
        EXPECT_EQ(options.scale, c.scale);
        EXPECT_EQ(options.windowed, c.windowed);
        EXPECT_EQ(error, c.error);
    }
}

} // namespace
