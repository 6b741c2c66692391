// The solver: the time to solve every shipped level (each map of the default
// chain and the credits level), and its raw speed in states per second on an
// open map whose search never ends within the budget.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>

#include "level/current_set.h"
#include "level/level_sets.h"
#include "level/map_file.h"
#include "game/solver/solver.h"

namespace {

std::string shipped_dir() { return std::string(MOX_ROOT) + "/" + DEFAULT_LEVEL_DIR; }

std::vector<std::string> shipped_maps()
{
    std::vector<std::string> maps;
    walk_chain(shipped_dir().c_str(), DEFAULT_FIRST_MAP, [&](const char *name) {
        maps.push_back(name);
        return true;
    });
    maps.push_back("credits.map");
    return maps;
}

void BM_SolveShippedLevel(benchmark::State &state, const std::string &name)
{
    const std::string path = shipped_dir() + name;
    long long states = 0;
    for (auto _ : state) {
        const SolveReport r = solve_map(path, {});
        if (r.outcome != SolveOutcome::solved) state.SkipWithError(("not solved: " + path).c_str());
        states = r.states;
        state.counters["moves"] = static_cast<double>(r.steps.size());
    }
    state.counters["states"] = static_cast<double>(states);
    state.counters["states/s"] =
        benchmark::Counter(static_cast<double>(states), benchmark::Counter::kIsIterationInvariantRate);
}

// The whole set, one solve after the other: the figure to keep under 10 s.
void BM_SolveShippedSet(benchmark::State &state)
{
    const std::vector<std::string> maps = shipped_maps();
    long long states = 0;
    for (auto _ : state) {
        states = 0;
        for (const std::string &name : maps) {
            const SolveReport r = solve_map(shipped_dir() + name, {});
            if (r.outcome != SolveOutcome::solved) state.SkipWithError(("not solved: " + name).c_str());
            states += r.states;
        }
    }
    state.counters["levels"] = static_cast<double>(maps.size());
    state.counters["states"] = static_cast<double>(states);
    state.counters["states/s"] =
        benchmark::Counter(static_cast<double>(states), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SolveShippedSet)->Unit(benchmark::kMillisecond);

// An exit in the sky over an open floor: blocks can be built anywhere and
// none can be stacked, so the search runs until its state budget is spent.
void BM_SolverStatesPerSecond(benchmark::State &state)
{
    MapFields m;
    m.clear_map(1, 1);
    std::snprintf(m.name, sizeof m.name, "Open Sky");
    std::snprintf(m.file_name, sizeof m.file_name, "sky.map");
    std::snprintf(m.next_map, sizeof m.next_map, "end");
    for (int x = 0; x < MAP_W; x++) m.solid[x][MAP_H - 1] = 0;
    m.start_x = 1;
    m.start_y = MAP_H - 2;
    m.exit_x = MAP_W - 1;
    m.exit_y = 0;
    std::system("mkdir -p /tmp/mox_bench_map_dir");
    write_map_file("/tmp/mox_bench_map_dir/sky.map", m);
    SolveBudget budget;
    budget.states = state.range(0);
    for (auto _ : state) {
        const SolveReport r = solve_map("/tmp/mox_bench_map_dir/sky.map", budget);
        if (r.outcome != SolveOutcome::out_of_states) state.SkipWithError("the budget did not run out");
    }
    state.counters["states/s"] =
        benchmark::Counter(static_cast<double>(budget.states), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SolverStatesPerSecond)->Arg(100000)->Unit(benchmark::kMillisecond);

// One benchmark per shipped level, named after its map.
const bool per_level_registered = [] {
    for (const std::string &name : shipped_maps())
        benchmark::RegisterBenchmark(("BM_SolveShippedLevel/" + name).c_str(), BM_SolveShippedLevel, name)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
