// Hints: the time from H to the answer on every shipped level where hints
// are on (the credits level plays itself), from its start and from three
// moments along its shortest solution.
// - as the game runs it: the search on the worker thread within the hint's
//   budget, from the copies to the answer taken (wall time on this machine);
// - what the search itself costs a core: the same search on this thread
//   with no budget to speak of, in CPU time (what an idle machine answers in).
// Figures: median and worst of each, and how many answers were no move; the
// baseline is one frame of the 60 Hz loop (16.7 ms).
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "game/help/hint_search.h"
#include "game/player/player.h"
#include "game/solver/solver.h"
#include "level/current_set.h"
#include "level/level.h"
#include "level/level_sets.h"

namespace {

std::string shipped_dir() { return std::string(MOX_ROOT) + "/" + DEFAULT_LEVEL_DIR; }

std::vector<std::string> levels_with_hints() { return chain_maps(shipped_dir().c_str(), DEFAULT_FIRST_MAP); }

// The moments of a level to ask from: its first rest, then a quarter, half
// and three quarters of the way along its solution.
std::vector<Board> moments_of(const std::string &name)
{
    std::vector<Board> out;
    const SolveReport report = solve_map(shipped_dir() + name, {});
    if (report.outcome != SolveOutcome::solved) return out;
    Board board{player.state(), level};
    int ticks = 0;
    if (settle(board, ticks) != End::rest) return out;
    const size_t n = report.steps.size();
    size_t played = 0;
    for (size_t k : {size_t{0}, n / 4, n / 2, 3 * n / 4}) {
        for (; played < k; played++)
            if (play_move(board, report.steps[played].move, ticks, nullptr) != End::rest) return out;
        out.push_back(board);
    }
    return out;
}

double wall_seconds_to_answer(const Board &moment, RestVerdict &verdict)
{
    using Clock = std::chrono::steady_clock;
    HintSearch search;
    const auto start = Clock::now();
    search.start(moment.mox, moment.level);
    HintAnswer answer;
    while (!search.take_answer(answer)) std::this_thread::sleep_for(std::chrono::microseconds(100));
    verdict = answer.found.verdict;
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double thread_cpu_seconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double cpu_seconds_to_solve(const Board &moment)
{
    SearchLimits limits;
    limits.states = HINT_STATES;
    limits.seconds = 30;
    const double start = thread_cpu_seconds();
    const RestAnswer answer = solve_from_rest(moment.mox, moment.level, limits);
    benchmark::DoNotOptimize(answer.steps.size());
    return thread_cpu_seconds() - start;
}

double median(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double worst(const std::vector<double> &v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

void BM_HintLatencyShippedLevels(benchmark::State &state)
{
    std::vector<Board> moments;
    for (const std::string &name : levels_with_hints()) {
        const std::vector<Board> m = moments_of(name);
        if (m.empty()) state.SkipWithError(("no solution to start from: " + name).c_str());
        moments.insert(moments.end(), m.begin(), m.end());
    }
    std::vector<double> wall, cpu;
    int no_move = 0;
    for (auto _ : state) {
        wall.clear();
        cpu.clear();
        no_move = 0;
        for (const Board &moment : moments) {
            RestVerdict verdict;
            wall.push_back(wall_seconds_to_answer(moment, verdict));
            no_move += verdict != RestVerdict::moves;
            cpu.push_back(cpu_seconds_to_solve(moment));
        }
    }
    state.counters["moments"] = static_cast<double>(moments.size());
    state.counters["wall_median_ms"] = 1000 * median(wall);
    state.counters["wall_worst_ms"] = 1000 * worst(wall);
    state.counters["answers_not_a_move"] = no_move;
    state.counters["cpu_median_ms"] = 1000 * median(cpu);
    state.counters["cpu_worst_ms"] = 1000 * worst(cpu);
    state.counters["cpu_worst_in_frames"] = worst(cpu) * 60;
}
BENCHMARK(BM_HintLatencyShippedLevels)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
