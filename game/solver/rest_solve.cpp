/*
 * Settles Mox on a private copy of the board, searches from there, then replays the moves found to
 * gather the steps and keys.
 */
#include "game/solver/rest_solve.h"

#include <memory>

RestAnswer solve_from_rest(const MoxState &mox, const Level &level, const SearchLimits &limits)
{
    RestAnswer answer;
    auto board = std::make_unique<Board>(Board{mox, level});
    switch (settle(*board, answer.settle_ticks)) {
    // Mox gets in with no key down, and the return comes before any keys are assigned, so steps
    // and keys both stay empty.
    case End::exit:
        answer.verdict = RestVerdict::moves;
        answer.end = SearchEnd::found;
        return answer;
    case End::dead:
        answer.verdict = RestVerdict::unreachable;
        answer.end = SearchEnd::unreachable;
        return answer;
    case End::rest: break;
    }
    answer.keys.assign(static_cast<size_t>(answer.settle_ticks), 0);

    const SearchResult found = search_exit(*board, limits);
    answer.end = found.end;
    answer.states = found.states;
    answer.seconds = found.seconds;
    answer.error = found.error;
    answer.not_fewest = found.not_fewest;
    switch (found.end) {
    case SearchEnd::found: break;
    case SearchEnd::unreachable: answer.verdict = RestVerdict::unreachable; return answer;
    default: answer.verdict = RestVerdict::not_decided; return answer;
    }
    // The search played on its own copies, so board is still at the rest state the moves start
    // from. If the replay stops short, the verdict keeps its default, not_decided.
    if (play_moves(*board, found.moves, answer.steps, &answer.keys) != found.moves.size()) {
        answer.end = SearchEnd::failed;
        answer.error = "the moves found do not play back the same way";
        return answer;
    }
    answer.verdict = RestVerdict::moves;
    return answer;
}
