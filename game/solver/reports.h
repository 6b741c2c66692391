// The reports a level designer asks of the solver beyond the fewest moves:
// how many shortest solutions there are, which rest states are dead ends,
// which special cells the solution needs, and whether careless play
// finishes the map. Each runs on its own copies, like search_exit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/solver/search.h"

// ---- Counting shortest solutions -----------------------------------------

struct CountResult {
    SearchEnd end = SearchEnd::failed;  // found: count is exact up to the cap
    int fewest = 0;                     // the fewest moves
    long long count = 0;                // distinct move sequences of that length, at most cap
    bool capped = false;                // there are more than cap
    long long states = 0;
};

// Counts the distinct shortest move sequences from the rest state to the exit.
CountResult count_shortest(const Board &first_rest, long long cap, const SearchLimits &limits);

// ---- Traps ----------------------------------------------------------------

// A way into a dead end: from a state that still leads to the exit, a move
// into one that does not.
struct TrapEntry {
    int from_x = 0, from_y = 0, from_facing = 0;
    Move move = Move::right;
    int to_x = 0, to_y = 0, to_facing = 0;
    long long states = 0;  // dead-end states entered this way (one for each layout of blocks)
};

struct TrapResult {
    SearchEnd end = SearchEnd::failed;  // found: every reachable rest state was searched
    long long states = 0;               // rest states found from the start
    long long dead = 0;                 // of which the exit cannot be reached
    std::vector<TrapEntry> entries;     // by cell and move, the most common first
};

// The dead ends reachable from the rest state. When a budget cuts the search
// short (end says which), the dead ends are those the proof over cells
// shows among the states found: fewer than there may be, none wrongly.
TrapResult find_traps(const Board &first_rest, const SearchLimits &limits);

// ---- Ablation -------------------------------------------------------------

// One kind of special cell (or the teleports) as the map holds it, and the
// fewest moves with all of it turned to tile and to empty (or removed).
struct AblationRow {
    std::string kind;         // "Crumbling Block", "teleports"
    int cells = 0;            // how many the map holds
    SearchResult as_tile;     // teleports: unused
    SearchResult as_empty;    // teleports: removed
    bool needed = false;      // either change alters the fewest moves or the answer
    bool decided = true;      // every search gave an answer
};

struct AblationResult {
    SearchResult as_is;
    std::vector<AblationRow> rows;
};

// board is the map as loaded, before Mox has come to rest.
AblationResult ablate(const Board &loaded, const SearchLimits &limits);

// ---- Cheese ---------------------------------------------------------------

struct CheesePlay {
    std::string name;             // "walk right", "random moves, seed 3"
    bool finished = false;        // reached the exit
    std::string ending;           // "exit in tick 412", "fell off in tick 90", "5000 ticks without the exit"
    std::vector<uint8_t> keys;    // the play's key bits from the map's start, when it finished
};

struct CheeseResult {
    std::vector<CheesePlay> plays;
    int finished = 0;
};

// Plays fixed key rhythms (walk, build below, build above, in turn, both
// facings) and seeded random play (random moves, random key holds) through
// the rules from the map's start, each for at most ticks ticks. board is
// the map as loaded, before Mox has come to rest.
CheeseResult cheese(const Board &loaded, unsigned seed, int random_plays, int ticks,
                    const std::atomic<bool> *cancel = nullptr);
