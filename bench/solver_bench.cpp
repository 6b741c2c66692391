// The solver: the time to solve every shipped level (each map of the default
// chain and the credits level), the time to prove each kind of unreachable
// map in tests/fixtures/unreachable, and its raw speed in states per second
// on an open map whose exact search never ends within the budget.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/solver/solver.h"
#include "level/current_set.h"
#include "level/level_sets.h"
#include "level/map_file.h"
#include "level/map_text.h"

namespace {

std::string read_text(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string shipped_dir() { return std::string(MOX_ROOT) + "/" + DEFAULT_LEVEL_DIR; }

std::vector<std::string> shipped_maps()
{
    std::vector<std::string> maps = chain_maps(shipped_dir().c_str(), DEFAULT_FIRST_MAP);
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
// none can be stacked, so the exact search (the proof over cells off) runs
// until its state budget is spent.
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
    std::error_code ec;
    std::filesystem::create_directories("/tmp/mox_bench_map_dir", ec);
    write_map_file("/tmp/mox_bench_map_dir/sky.map", m);
    SolveBudget budget;
    budget.states = state.range(0);
    budget.cell_proof = false;
    for (auto _ : state) {
        const SolveReport r = solve_map("/tmp/mox_bench_map_dir/sky.map", budget);
        if (r.outcome != SolveOutcome::out_of_states) state.SkipWithError("the budget did not run out");
    }
    state.counters["states/s"] =
        benchmark::Counter(static_cast<double>(budget.states), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SolverStatesPerSecond)->Arg(100000)->Unit(benchmark::kMillisecond);

// Each unreachable fixture, proved: the figure to keep far under 2 s a map.
void BM_ProveUnreachable(benchmark::State &state, const std::string &name)
{
    MapFields m;
    std::string error;
    if (!map_from_text(read_text(std::string(MOX_ROOT) + "/tests/fixtures/unreachable/" + name + ".txt"), m, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories("/tmp/mox_bench_map_dir", ec);
    const std::string path = "/tmp/mox_bench_map_dir/" + name + ".map";
    write_map_file(path.c_str(), m);
    long long states = 0;
    for (auto _ : state) {
        const SolveReport r = solve_map(path, {});
        if (r.outcome != SolveOutcome::unreachable) state.SkipWithError(("not unreachable: " + name).c_str());
        states = r.states;
    }
    state.counters["states"] = static_cast<double>(states);
}

std::vector<std::string> unreachable_fixtures()
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(std::string(MOX_ROOT) + "/tests/fixtures/unreachable"))
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// One benchmark per shipped level, named after its map.
const bool per_level_registered = [] {
    for (const std::string &name : shipped_maps())
        benchmark::RegisterBenchmark(("BM_SolveShippedLevel/" + name).c_str(), BM_SolveShippedLevel, name)
            ->Unit(benchmark::kMillisecond);
    for (const std::string &name : unreachable_fixtures())
        benchmark::RegisterBenchmark(("BM_ProveUnreachable/" + name).c_str(), BM_ProveUnreachable, name)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
