// The block wipe's row timing, and what start-up leaves behind headless.
#include <algorithm>
#include <allegro.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

#include "game/core/back_buffer.h"
#include "game/core/banner.h"
#include "game/core/level_view.h"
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

// Time spent in the wipe is not caught up afterwards: it takes every tick
// that came before it or arrives while it runs (one after every frame), the
// ones after its last row included.
TEST(TransitionTest, TimeInTheWipeIsNotCaughtUp)
{
    mox::test::load_game_data();
    BITMAP *saved_back = back_buffer;
    back_buffer = create_bitmap(640, 480);
    static int frames;
    present_frame = [] {
        frames++;
        tick_counter = tick_counter + 1;
    };
    for (int pending : {1, 18, 25}) {
        frames = 0;
        tick_counter = pending;
        transition();
        EXPECT_EQ(tick_counter.load(), 1) << "only the tick after the last frame is left; pending " << pending;
        EXPECT_LE(frames, 18) << "pending " << pending;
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
    EXPECT_EQ(level.background, 1) << "cleared";
    // The exit and teleport animations run through every frame of their
    // strips and start again, never drawing past a strip's end.
    level.teleports.push_back({1, 1, 2, 2});
    struct Strip {
        const char *what;
        int object;
        const int &frame;
    } strips[] = {{"exit", BUILD_EXIT_STRIP, level.exit_frame}, {"teleport", BUILD_TELEPORT_STRIP, level.teleport_frame}};
    std::vector<int> last_seen(2, 0);
    std::vector<bool> wrapped(2, false);
    for (int tick = 0; tick < 600; tick++) {
        std::vector<int> before = {level.exit_frame, level.teleport_frame};
        update_level(level);
        for (int i = 0; i < 2; i++) {
            last_seen[i] = std::max(last_seen[i], strips[i].frame);
            wrapped[i] = wrapped[i] || (strips[i].frame == 0 && before[i] != 0);
        }
    }
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(strips[i].what);
        const int strip_w = data_bitmap(build_tiles_data, strips[i].object)->w;
        EXPECT_TRUE(wrapped[i]);
        EXPECT_LE((last_seen[i] + 1) * TILE_SIZE, strip_w) << "a frame past the strip";
        EXPECT_GT((last_seen[i] + 2) * TILE_SIZE, strip_w) << "a frame never shown";
    }
    level.teleports.clear();
    EXPECT_EQ(banner.font, data_font(system_data, SYS_FONT_TITLE));
    // The list is built: the set this test wrote, beside the shipped ones.
    EXPECT_TRUE(std::any_of(level_sets.begin(), level_sets.end(),
                            [](const LevelSet &s) { return std::string(s.name) == "My Levels"; }));
    destroy_back_buffer();
}

} // namespace
