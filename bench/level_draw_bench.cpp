// One frame of a busy level (background, all 300 cells, exit, teleports,
// block animations, banner) against a bare clear and blit of the back buffer
// in the same run, the same shown at x1, x2 and x3 (the picture scaled to a
// screen of that size, as a window on a large desktop shows it), and one
// logic tick of play.
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>

#include "game/core/back_buffer.h"
#include "game/core/banner.h"
#include "game/spine/game_loop.h"
#include "game/core/level_view.h"
#include "game/spine/startup.h"
#include "level/ticks.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "level/level.h"
#include "level/picture_screen.h"

namespace {

void add_animations()
{
    const int strips[] = {BUILD_UP_BUILT, BUILD_STANDING_DESTROYED, BUILD_DOWN_BUILT, BUILD_CRUMBLING_VANISH};
    for (int i = 0; i < 6; i++) {
        BITMAP *strip = data_bitmap(build_tiles_data, strips[i % 4]);
        add_block_animation(strip, 5, strip ? strip->w / 32 : 1, 3 + i, 5 + i % 3);
    }
}

// The datafiles and a level that uses every cell, loaded once.
void prepare_busy_level()
{
    static bool ready = false;
    if (ready) return;
    ready = true;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(MOX_ROOT);
    load_game_datafiles();
    std::filesystem::current_path(previous);
    wire_subsystems();
    set_level_animation_timing();
    level.clear();
    std::snprintf(level.name, sizeof level.name, "A Busy Level");
    const int tiles = datafile_object_count(tiles_data) - 1;
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) {
            level.scenery[x][y] = (x + y) % tiles;
            level.solid[x][y] = (x * 3 + y) % 4 == 0 ? (x + 2 * y) % tiles : -2 - (x + y) % 10;
        }
    level.background = 1;
    level.scroll_vx = 2;
    level.scroll_offset = 123;
    level.exit_x = 19 * 32;
    level.exit_y = 14 * 32;
    for (int i = 0; i < 4; i++) level.teleports.push_back({i, 0, 19 - i, 1});
    add_animations();
    // Mox at rest on the block below his cell; should anything start a modal
    // screen, each frame lets a tick pass so it ends.
    present_frame = [] { tick_counter++; };
    take_banner_font();
    start_banner();
}

void BM_ComposeBusyFrame(benchmark::State &state)
{
    prepare_busy_level();
    BITMAP *back = create_bitmap(640, 480);
    BITMAP *screen_copy = create_bitmap(640, 480);
    for (auto _ : state) {
        clear_to_color(back, 0);
        draw_level(back, level);
        draw_banner(back);
        blit(back, screen_copy, 0, 0, 0, 0, 640, 480);
    }
    destroy_bitmap(back);
    destroy_bitmap(screen_copy);
}
BENCHMARK(BM_ComposeBusyFrame);

// The baseline: what every frame costs before anything is drawn.
void BM_ClearAndBlitBackBuffer(benchmark::State &state)
{
    BITMAP *back = create_bitmap(640, 480);
    BITMAP *screen_copy = create_bitmap(640, 480);
    for (auto _ : state) {
        clear_to_color(back, 0);
        blit(back, screen_copy, 0, 0, 0, 0, 640, 480);
    }
    destroy_bitmap(back);
    destroy_bitmap(screen_copy);
}
BENCHMARK(BM_ClearAndBlitBackBuffer);

// A screen of the scaled size standing in for the real one: the picture goes
// there as show_picture_rows sends it, scaled by our own scaler into a copy
// of the screen's size, then one blit.
struct ScaledScreen {
    explicit ScaledScreen(int factor)
        : scale(factor), scaled(create_bitmap(640 * factor, 480 * factor)),
          screen_copy(create_bitmap(640 * factor, 480 * factor))
    {
    }
    ~ScaledScreen()
    {
        destroy_bitmap(scaled);
        destroy_bitmap(screen_copy);
    }
    void show(BITMAP *back)
    {
        if (scale == 1) {
            blit(back, screen_copy, 0, 0, 0, 0, 640, 480);
            return;
        }
        scale_picture_rows(back, scaled, scale, 0, 480);
        blit(scaled, screen_copy, 0, 0, 0, 0, scaled->w, scaled->h);
    }
    int scale;
    BITMAP *scaled, *screen_copy;
};

void BM_ComposeBusyFrameScaled(benchmark::State &state)
{
    prepare_busy_level();
    BITMAP *back = create_bitmap(640, 480);
    ScaledScreen shown(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        clear_to_color(back, 0);
        draw_level(back, level);
        draw_banner(back);
        shown.show(back);
    }
    destroy_bitmap(back);
}
BENCHMARK(BM_ComposeBusyFrameScaled)->Arg(1)->Arg(2)->Arg(3);

// The bare clear and copy at each factor: what scaling alone adds.
void BM_ClearAndShowScaled(benchmark::State &state)
{
    BITMAP *back = create_bitmap(640, 480);
    ScaledScreen shown(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        clear_to_color(back, 0);
        shown.show(back);
    }
    destroy_bitmap(back);
}
BENCHMARK(BM_ClearAndShowScaled)->Arg(1)->Arg(2)->Arg(3);

// Allegro's stretch_blit straight to the screen-sized copy, the other way to
// scale: the figure that decides between it and our own scaler.
void BM_ClearAndStretchBlit(benchmark::State &state)
{
    const int scale = static_cast<int>(state.range(0));
    BITMAP *back = create_bitmap(640, 480);
    BITMAP *screen_copy = create_bitmap(640 * scale, 480 * scale);
    for (auto _ : state) {
        clear_to_color(back, 0);
        stretch_blit(back, screen_copy, 0, 0, 640, 480, 0, 0, 640 * scale, 480 * scale);
    }
    destroy_bitmap(back);
    destroy_bitmap(screen_copy);
}
BENCHMARK(BM_ClearAndStretchBlit)->Arg(2)->Arg(3);

// One tick of play on the busy level; the animations are renewed as they end
// so every tick has some to advance.
void BM_LogicTick(benchmark::State &state)
{
    prepare_busy_level();
    for (auto _ : state) {
        logic_update();
        if (block_animations.empty()) {
            state.PauseTiming();
            add_animations();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_LogicTick);

} // namespace
