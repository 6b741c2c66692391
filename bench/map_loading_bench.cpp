// Map loading: reading a full map file with teleports, and the whole
// Level::load path (clear, read, prepare).
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

#include "level/current_set.h"
#include "level/level.h"
#include "level/map_file.h"

namespace {

// A busy map in the temporary folder: every cell used, a few teleports.
std::string busy_map_path()
{
    static std::string path;
    if (!path.empty()) return path;
    MapFields m;
    std::snprintf(m.name, sizeof m.name, "Benchmark");
    std::snprintf(m.file_name, sizeof m.file_name, "bench.map");
    std::snprintf(m.next_map, sizeof m.next_map, "end");
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) {
            m.solid[x][y] = (x * 7 + y) % 13 - 11;
            m.scenery[x][y] = (x + y) % 40;
        }
    for (int i = 0; i < 8; i++) m.teleports.push_back({i, 1, 19 - i, 2});
    path = "/tmp/mox_bench_map_dir/";
    std::system(("mkdir -p " + path).c_str());
    write_map_file((path + "bench.map").c_str(), m);
    return path;
}

void BM_ReadMapFile(benchmark::State &state)
{
    const std::string file = busy_map_path() + "bench.map";
    for (auto _ : state) {
        MapFields m;
        benchmark::DoNotOptimize(read_map_file(file.c_str(), m));
    }
}
BENCHMARK(BM_ReadMapFile);

void BM_LevelLoad(benchmark::State &state)
{
    std::snprintf(level_dir, sizeof level_dir, "%s", busy_map_path().c_str());
    for (auto _ : state) level.load("bench.map");
}
BENCHMARK(BM_LevelLoad);

} // namespace
