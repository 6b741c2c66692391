#include "game/help/hint_search.h"

#include <csignal>
#include <cstring>
#include <pthread.h>
#include <system_error>
#include <utility>

#include "game/solver/moves.h"
#include "level/level.h"

HintSolver hint_solver = solve_from_rest;

namespace {

// The moves played again on copies, from Mox at rest: the moment before
// each. Fewer when the rules part from the answer (then the rest is unknown).
std::vector<UndoStep> moments_along(const MoxState &mox, const Level &map, const RestAnswer &answer)
{
    std::vector<UndoStep> path;
    if (answer.verdict != RestVerdict::moves || answer.steps.empty()) return path;
    auto board = std::make_unique<Board>(Board{mox, map});
    int ticks = 0;
    if (settle(*board, ticks) != End::rest) return path;
    for (const SolutionStep &step : answer.steps) {
        UndoStep moment;
        moment.mox = board->mox;
        std::memcpy(moment.solid, board->level.solid, sizeof(Layer));
        path.push_back(moment);
        if (play_move(*board, step.move, ticks, nullptr) != End::rest) break;
    }
    return path;
}

} // namespace

void HintSearch::start(const MoxState &mox, const Level &map)
{
    cancel();
    question_.mox = mox;
    std::memcpy(question_.solid, map.solid, sizeof(Layer));
    job_ = std::make_unique<Job>();
    // The copies are taken here, on the game thread; the worker owns them.
    auto board = std::make_unique<std::pair<MoxState, Level>>(mox, map);
    Job *job = job_.get();
    const HintSolver solve = hint_solver;
    // Stop signals belong to the game thread, which ends the program: the
    // worker starts with them held back.
    sigset_t stop, before;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop, &before);
    try {
        worker_ = std::thread([job, solve, board = std::move(board)] {
            SearchLimits limits;
            limits.states = HINT_STATES;
            limits.seconds = HINT_SECONDS;
            limits.cancel = &job->cancel;
            job->answer.found = solve(board->first, board->second, limits);
            job->answer.path = moments_along(board->first, board->second, job->answer.found);
            job->done.store(true, std::memory_order_release);
        });
    } catch (const std::system_error &) {
        // No thread to be had: the search did not decide.
        job->done.store(true);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

void HintSearch::cancel()
{
    if (!job_) return;
    job_->cancel.store(true);
    if (worker_.joinable()) worker_.join();
    job_.reset();
}

bool HintSearch::take_answer(HintAnswer &out)
{
    if (!job_ || !job_->done.load(std::memory_order_acquire)) return false;
    if (worker_.joinable()) worker_.join();
    out = std::move(job_->answer);
    job_.reset();
    return true;
}
