// Every test program starts Allegro headless: no display, no timer (it
// crashes without one), memory bitmaps at 16 bits in X's RGB565 layout.
#include <allegro.h>
#include <cerrno>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Death tests fork; "threadsafe" re-runs the binary, which is safe with
    // Allegro's global state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 2;
    _rgb_r_shift_16 = 11;
    _rgb_g_shift_16 = 5;
    _rgb_b_shift_16 = 0;
    _rgb_r_shift_15 = 10;
    _rgb_g_shift_15 = 5;
    _rgb_b_shift_15 = 0;
    set_color_depth(16);
    return RUN_ALL_TESTS();
}
