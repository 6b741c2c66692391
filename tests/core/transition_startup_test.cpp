// The block wipe's row timing, and what start-up leaves behind headless.
#include <allegro.h>
#include <cstdlib>
#include <gtest/gtest.h>

#include "game/core/back_buffer.h"
#include "game/core/banner.h"
#include "game/core/block_strips.h"
#include "game/core/modal.h"
#include "game/core/star_field.h"
#include "game/spine/startup.h"
#include "level/ticks.h"
#include "game/core/transition.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "level/level.h"
#include "level/level_sets.h"
#include "tests/support/test_support.h"

namespace {

TEST(TransitionTest, OneRowPerTickAndDoneAfterRowSeventeen)
{
    BlockWipe wipe;
    for (int tick = 1; tick <= 17; tick++) {
        ASSERT_FALSE(wipe.step()) << "tick " << tick;
        ASSERT_EQ(wipe.row, tick - 1);
        ASSERT_TRUE(wipe.picture == BUILD_STANDING_BLOCK || wipe.picture == BUILD_UP_BLOCK);
    }
    EXPECT_TRUE(wipe.step()) << "done in the 18th tick";
    EXPECT_EQ(wipe.row, 17);
}

TEST(TransitionTest, SeveralTicksBetweenFramesDrawOnlyTheCurrentRow)
{
    mox::test::load_game_data();
    BITMAP *target = create_bitmap(640, 480);
    clear_to_color(target, 0);
    BlockWipe wipe;
    bool drawn_before_any_tick = false;
    BITMAP *saved_back = back_buffer;
    back_buffer = target;
    present_frame = [] {};
    ModalScreen screen{[&] { return wipe.step(); }, [&](BITMAP *t) {
                           wipe.draw(t);
                           drawn_before_any_tick |= wipe.row < 0 && getpixel(t, 5, 5) != 0;
                       }};
    modal_pass(screen);  // nothing pending: nothing may be drawn
    tick_counter = 3;
    modal_pass(screen);
    back_buffer = saved_back;
    present_frame = copy_back_buffer_to_screen;

    EXPECT_FALSE(drawn_before_any_tick);
    EXPECT_EQ(wipe.row, 2);
    auto row_drawn = [&](int row) {
        for (int x = 0; x < 640; x++)
            for (int y = row * 32; y < row * 32 + 32; y++)
                if (getpixel(target, x, y) != 0) return true;
        return false;
    };
    EXPECT_FALSE(row_drawn(0));
    EXPECT_FALSE(row_drawn(1));
    EXPECT_TRUE(row_drawn(2));
    destroy_bitmap(target);
}

// Every pending tick picks a picture, the ones after the wipe has ended
// included, so the game's random sequence goes on from the right place. One
// tick arrives after every frame.
TEST(TransitionTest, EveryPendingTickPicksAPicture)
{
    mox::test::load_game_data();
    BITMAP *saved_back = back_buffer;
    back_buffer = create_bitmap(640, 480);
    present_frame = [] { tick_counter = tick_counter + 1; };
    for (int pending : {1, 18, 25}) {
        const int picks = pending > 18 ? pending : 18;
        std::srand(7);
        for (int i = 0; i < picks; i++) std::rand();
        const int expected_next = std::rand();

        std::srand(7);
        tick_counter = pending;
        transition();
        EXPECT_EQ(std::rand(), expected_next) << "pending " << pending;
    }
    tick_counter = 0;
    destroy_bitmap(back_buffer);
    back_buffer = saved_back;
    present_frame = copy_back_buffer_to_screen;
}

TEST(StartupTest, ResourcesAreReadyForTheFirstFrame)
{
    mox::test::ScratchDir dir;
    dir.write("data/levels/mine/mine.nls", "first.map\nMy Levels\n");
    stars.clear();
    unload_game_datafiles();  // start-up loads them itself, from the working folder
    wire_subsystems();
    start_resources();

    ASSERT_NE(back_buffer, nullptr);
    EXPECT_EQ(back_buffer->w, 640);
    EXPECT_EQ(back_buffer->h, 480);
    ASSERT_EQ(stars.size(), static_cast<size_t>(STAR_COUNT));
    int on_screen = 0;
    for (const Star &s : stars) on_screen += s.x >= 320;
    EXPECT_GT(on_screen, 100) << "the field is advanced before the first frame";
    // Timing comes from the strips before the level is cleared.
    EXPECT_EQ(level.exit_last_frame, data_bitmap(build_tiles_data, BUILD_EXIT_STRIP)->w / 32 - 1);
    EXPECT_EQ(level.teleport_last_frame, data_bitmap(build_tiles_data, BUILD_TELEPORT_STRIP)->w / 32 - 1);
    EXPECT_EQ(block_strip_frames(BUILD_UP_BUILT), data_bitmap(build_tiles_data, BUILD_UP_BUILT)->w / 32);
    EXPECT_EQ(level.background, 1) << "cleared";
    EXPECT_EQ(banner.font, data_font(system_data, SYS_FONT_TITLE));
    ASSERT_EQ(level_sets.size(), 1u) << "the level set list is built";
    EXPECT_STREQ(level_sets[0].name, "My Levels");
    destroy_back_buffer();
}

} // namespace
