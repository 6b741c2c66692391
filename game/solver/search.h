// The search for the fewest moves from a rest state to the exit: A* over the
// states in which Mox is at rest, each move played through the game's rules
// tick on the search's own copies. It writes no global and keeps all it
// needs in its own objects, so searches may run at once on several threads;
// a flag the caller sets stops one early.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "game/solver/moves.h"

struct SearchLimits {
    long long states = 1000000;  // distinct rest states found
    double seconds = 60.0;
    // Checked before every state is expanded: set it (from any thread) and
    // the search ends with SearchEnd::cancelled within a few milliseconds.
    const std::atomic<bool> *cancel = nullptr;
};

enum class SearchEnd {
    found,          // moves holds a way to the exit
    unreachable,    // no rest state Mox can reach leads to the exit
    out_of_states,  // the state budget ran out first
    out_of_time,    // the time budget ran out first
    cancelled,      // the caller's flag stopped it
    failed,         // the rules did something the search cannot follow; see error
};

struct SearchResult {
    SearchEnd end = SearchEnd::failed;
    std::vector<Move> moves;     // when found: the fewest, unless not_fewest
    bool not_fewest = false;     // found just as a budget ran out
    long long states = 0;        // distinct rest states found
    long long expanded = 0;      // states whose moves were all tried
    double bytes_per_state = 0;  // what the visited set cost a state
    double seconds = 0;
    std::string error;
};

// Searches from the board, whose Mox must be at rest (settle first).
SearchResult search_exit(const Board &first_rest, const SearchLimits &limits);
