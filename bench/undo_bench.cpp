// Undo: what keeping a moment at rest costs after a tick of play (the
// comparison with the last moment, and the copy when Mox has moved), and the
// memory one moment takes in the history, against one rules tick of Mox at
// rest as the baseline.
#include <benchmark/benchmark.h>

#include "game/player/player.h"
#include "game/player/rules_tick.h"
#include "game/player/undo_history.h"
#include "level/level.h"

namespace {

void prepare_floor()
{
    level.clear();
    for (int x = 0; x < MAP_W; x++) level.solid[x][13] = 0;
    level.exit_x = 19 * TILE_SIZE;
    level.exit_y = 0;
    player = Player();
    player.x = TILE_SIZE;
    player.y = 12 * TILE_SIZE;
}

// Most ticks: Mox stands where the last moment kept him.
void BM_UndoNoteUnchanged(benchmark::State &state)
{
    prepare_floor();
    UndoHistory history;
    history.note_rest(player.state(), level);
    for (auto _ : state) benchmark::DoNotOptimize(history.note_rest(player.state(), level));
}
BENCHMARK(BM_UndoNoteUnchanged);

// A new moment each time (a block built or destroyed ahead, then a tick
// that changes nothing, which keeps it), and the heap the history holds per
// moment once it is long.
void BM_UndoNoteNewMoment(benchmark::State &state)
{
    prepare_floor();
    UndoHistory history;
    int n = 0;
    for (auto _ : state) {
        level.solid[2][12] = (n++ & 1) ? CELL_STANDING_BLOCK : CELL_EMPTY;
        if (history.size() == 4000) history.clear();
        history.note_rest(player.state(), level);
        benchmark::DoNotOptimize(history.note_rest(player.state(), level));
    }
    UndoHistory long_one;
    for (int i = 0; i < 1000; i++) {
        level.solid[2][12] = (i & 1) ? CELL_STANDING_BLOCK : CELL_EMPTY;
        long_one.note_rest(player.state(), level);
        long_one.note_rest(player.state(), level);
    }
    state.counters["bytes_per_moment"] = static_cast<double>(sizeof(UndoStep));
    state.counters["heap_bytes_per_moment"] =
        static_cast<double>(long_one.capacity() * sizeof(UndoStep)) / static_cast<double>(long_one.size());
}
BENCHMARK(BM_UndoNoteNewMoment);

void BM_UndoTakeBack(benchmark::State &state)
{
    prepare_floor();
    UndoHistory history;
    for (auto _ : state) {
        state.PauseTiming();
        history.clear();
        level.solid[2][12] = CELL_EMPTY;
        history.note_rest(player.state(), level);
        history.note_rest(player.state(), level);
        level.solid[2][12] = CELL_STANDING_BLOCK;
        history.note_rest(player.state(), level);
        history.note_rest(player.state(), level);
        state.ResumeTiming();
        benchmark::DoNotOptimize(history.take_back(player.state(), level));
    }
}
BENCHMARK(BM_UndoTakeBack);

// The baseline: one rules tick of Mox standing still.
void BM_UndoBaselineRestTick(benchmark::State &state)
{
    prepare_floor();
    TickInput input;
    TickEffects no_effects;
    TickHooks no_hooks;
    for (auto _ : state) {
        rules_tick(player.state(), level, input, no_effects, no_hooks);
        benchmark::DoNotOptimize(player.x);
    }
}
BENCHMARK(BM_UndoBaselineRestTick);

} // namespace
