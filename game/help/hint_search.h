// One search for the way to the exit at a time, on a worker thread beside
// the game loop. The worker gets its own copies of Mox and the level and
// touches nothing else: no global, no drawing, no sound. The game thread
// starts a search, asks once a tick whether it has ended, and cancels it
// (joining the worker) whenever the question no longer stands.
#pragma once

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "game/player/undo_history.h"
#include "game/solver/rest_solve.h"

// How long a search may take. Every shipped level answers within a quarter
// of a second of one core's time; the rest is room for a machine that is
// busy with other work, before the search gives up.
constexpr double HINT_SECONDS = 1.5;
constexpr long long HINT_STATES = 300000;  // about 50 MB at most

// The solver's call; tests put a slow or a fixed one in its place.
using HintSolver = RestAnswer (*)(const MoxState &mox, const Level &level, const SearchLimits &limits);
extern HintSolver hint_solver;

// A search's answer, and the moment before each of its moves: every one of
// them is on a shortest way, so a later question from there needs no search.
struct HintAnswer {
    RestAnswer found;
    std::vector<UndoStep> path;  // path[i]: where found.steps[i] starts
};

class HintSearch {
public:
    HintSearch() = default;
    ~HintSearch() { cancel(); }
    HintSearch(const HintSearch &) = delete;
    HintSearch &operator=(const HintSearch &) = delete;

    // Starts a search from this moment (a search still running is cancelled
    // first).
    void start(const MoxState &mox, const Level &map);
    // Stops the search and drops its answer; returns once the worker ended.
    void cancel();
    // A search was started and its answer not yet taken.
    bool busy() const { return job_ != nullptr; }
    // The moment the search started from.
    const UndoStep &question() const { return question_; }
    // True once, when the search has ended: the answer is moved out.
    bool take_answer(HintAnswer &out);

private:
    struct Job {
        std::atomic<bool> cancel{false};
        std::atomic<bool> done{false};
        HintAnswer answer;
    };
    std::unique_ptr<Job> job_;
    std::thread worker_;
    UndoStep question_{};
};
