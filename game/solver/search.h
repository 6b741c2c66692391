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
    // Try the relaxation over cells first (reach.h). Off only to check the
    // relaxation against the exact search, or to time the search alone.
    bool cell_proof = true;
};

enum class SearchEnd {
    found,          // moves holds a way to the exit
    unreachable,    // no rest state Mox can reach leads to the exit
    out_of_states,  // the state budget ran out first
    out_of_time,    // the time budget ran out first
    cancelled,      // the caller's flag stopped it
    failed,         // the rules did something the search cannot follow; see error
};

// How an unreachable exit was shown to be so.
enum class Proof {
    none,
    cells,     // not even the relaxation over cells reaches it (reach.h): no state was searched
    searched,  // every rest state Mox can reach was searched
};

struct SearchResult {
    SearchEnd end = SearchEnd::failed;
    Proof proof = Proof::none;   // for unreachable
    std::vector<Move> moves;     // when found: the fewest, unless not_fewest
    bool not_fewest = false;     // found just as a budget ran out
    long long states = 0;        // distinct rest states found
    long long expanded = 0;      // states whose moves were all tried
    double bytes_per_state = 0;  // what the visited set cost a state
    double seconds = 0;
    std::string error;
};

// A lower bound of the moves left from Mox's pixel position, for the A*
// order: the exit or a teleport entrance, whichever is nearer, in columns
// plus rows up (a move carries Mox one cell sideways or one row up at most,
// a teleport only from its entrance).
class MovesLeft {
public:
    explicit MovesLeft(const Level &l);
    int at(int px, int py) const;

private:
    std::vector<std::pair<int, int>> targets_;
};

// Searches from the board, whose Mox must be at rest (settle first). A
// relaxation over cells (reach.h) answers first where it proves the exit
// out of reach; the exact search runs only where it cannot.
SearchResult search_exit(const Board &first_rest, const SearchLimits &limits);
