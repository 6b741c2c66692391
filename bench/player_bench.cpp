// One rules tick of Mox (his update, with the game's effects): Mox walking
// back and forth over a floor, with a teleport in the level, against one tick
// of update_level on the same level as the baseline.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include "level/level.h"
#include "game/core/level_view.h"
#include "game/player/player.h"
#include "game/player/rules_tick.h"

namespace {

void prepare_level()
{
    level.clear();
    for (int x = 0; x < MAP_W; x++) level.solid[x][13] = 0;
    level.teleports.push_back({18, 2, 19, 2});
    level.exit_x = 19 * TILE_SIZE;
    level.exit_y = 0;
    player = Player();
    player.x = TILE_SIZE;
    player.y = 12 * TILE_SIZE;
    player.fade_frame_count = 6;
}

void BM_PlayerUpdate(benchmark::State &state)
{
    prepare_level();
    bool right = true;
    TickInput input;
    TickHooks no_hooks;
    for (auto _ : state) {
        // Walk to one side and back: steps, turns, gravity, the path check
        // and the counters all run.
        if (player.x >= 17 * TILE_SIZE) right = false;
        if (player.x <= TILE_SIZE) right = true;
        input.keys.right = right;
        input.keys.left = !right;
        rules_tick(player, level, input, game_effects(), no_hooks);
        benchmark::DoNotOptimize(player.x);
    }
}
BENCHMARK(BM_PlayerUpdate);

void BM_LevelUpdateBaseline(benchmark::State &state)
{
    prepare_level();
    level.background = 1;
    for (auto _ : state) {
        update_level(level);
        benchmark::DoNotOptimize(level.scroll_offset);
    }
}
BENCHMARK(BM_LevelUpdateBaseline);

} // namespace
