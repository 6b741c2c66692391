// One frame of the title screen (scrolling backdrop, title pictures,
// translucent ticker strip, entries, cursor, version and ticker text) and one
// of a saved-game list over a level background, each composed and copied like
// the level frame and the bare clear and blit in level_draw_bench.cpp.
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <filesystem>

#include "game/core/game_state.h"
#include "game/core/level_view.h"
#include "game/menu/list_window.h"
#include "game/menu/title_backdrop.h"
#include "game/menu/title_menu.h"
#include "level/datafiles.h"
#include "level/level.h"

namespace {

void load_data_once()
{
    if (system_data) return;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(MOX_ROOT);
    load_game_datafiles();
    std::filesystem::current_path(previous);
}

void BM_ComposeMenuFrame(benchmark::State &state)
{
    load_data_once();
    game_in_progress = -1;
    MainMenu menu;
    menu.open();
    BITMAP *back = create_bitmap(640, 480);
    BITMAP *screen_copy = create_bitmap(640, 480);
    for (auto _ : state) {
        title_backdrop.step();  // the picture and the ticker move between frames
        menu.draw(back);
        blit(back, screen_copy, 0, 0, 0, 0, 640, 480);
    }
    destroy_bitmap(back);
    destroy_bitmap(screen_copy);
}
BENCHMARK(BM_ComposeMenuFrame);

void BM_ComposeListFrame(benchmark::State &state)
{
    load_data_once();
    level.background = 1;
    level.scroll_vx = 1;
    std::vector<ListEntry> entries;
    for (int i = 0; i < 6; i++) entries.push_back({"1: A Saved Level", "Level Set: Original Levels"});
    int latch = 0;
    ListWindow list;
    list.open(entries, "New Save", "New Save", true, &latch, ListEscape::through_latch);
    BITMAP *back = create_bitmap(640, 480);
    BITMAP *screen_copy = create_bitmap(640, 480);
    for (auto _ : state) {
        update_level_background(level);
        list.draw(back, "Save Game", "Save To Which Slot?");
        blit(back, screen_copy, 0, 0, 0, 0, 640, 480);
    }
    destroy_bitmap(back);
    destroy_bitmap(screen_copy);
}
BENCHMARK(BM_ComposeListFrame);

} // namespace
