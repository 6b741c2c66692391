// Solving from any moment of play: the way from Mox's present state to the
// exit, for hints. Runs on its own copies of the state and the level, writes
// no global and can be cancelled, so it may run on a worker thread beside
// the game loop, and several at once.
#pragma once

#include <string>
#include <vector>

#include "game/solver/search.h"

enum class RestVerdict {
    moves,        // steps hold the fewest moves to the exit (none: he is on his way in)
    unreachable,  // no way from here leads to the exit
    not_decided,  // the budget ran out, the caller cancelled, or the search failed (see end)
};

struct RestAnswer {
    RestVerdict verdict = RestVerdict::not_decided;
    SearchEnd end = SearchEnd::failed;  // how the search ended
    std::vector<SolutionStep> steps;    // the moves with where each leaves Mox
    std::vector<uint8_t> keys;          // the key bits (HOLD_*) of each tick that plays them
    bool not_fewest = false;            // moves found just as a budget ran out
    int settle_ticks = 0;               // ticks with no key before the first move
    long long states = 0;
    double seconds = 0;
    std::string error;                  // when the search failed
};

// The fewest moves from this state of Mox on this level. The two are copied
// at the start of the call and never touched again: hand it values no other
// thread writes meanwhile (a copy taken on the game thread). Mox need not be
// at rest: the ticks he takes to come to rest with no key down come first.
RestAnswer solve_from_rest(const MoxState &mox, const Level &level, const SearchLimits &limits);
