// The rest states a search has found: each stored once, as a packed key, with
// the fewest moves known to reach it and the move and state it came from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/solver/moves.h"

// The state key: Mox's place fields (AtRest::place in MOX_FIELDS) at 16 bits
// each, four to a word, then the solid layer at 3 bits a cell, each cell
// stored as "as the first rest had it" or one of the codes the rules write.
constexpr int PLACE_WORDS = 2;
constexpr int PLACES_PER_WORD = 4;
constexpr int CELLS_PER_WORD = 21;
constexpr int CELL_WORDS = (MAP_CELLS + CELLS_PER_WORD - 1) / CELLS_PER_WORD;
constexpr int KEY_WORDS = PLACE_WORDS + CELL_WORDS;

class StateTable {
public:
    StateTable(const MoxState &first_rest, const Layer &initial);

    long long size() const { return static_cast<long long>(parents_.size()); }
    int parent(int node) const { return parents_[static_cast<size_t>(node)]; }
    Move move(int node) const { return static_cast<Move>(moves_[static_cast<size_t>(node)]); }
    int moves_to(int node) const { return g_[static_cast<size_t>(node)]; }
    // Bytes the table holds per state, its index included.
    double bytes_per_state() const;

    // Finds the rest state on the board, adding it if it is new, and
    // records the route (parent, move, g) when it is new or shorter than the
    // known one. node is the state; improved tells whether its route changed.
    // False if the state holds what the key cannot store (error says what).
    bool record(const Board &b, int parent, Move move, int g, int &node, bool &improved, std::string &error);

    // Puts a stored state on the board: Mox as he first rested with the
    // state's place fields, and its solid layer.
    void restore(int node, Board &b) const;

private:
    bool encode(const Board &b, uint64_t *key, std::string &error) const;
    void grow();

    MoxState template_;  // Mox as he first came to rest
    Layer initial_;
    std::vector<uint64_t> keys_;     // KEY_WORDS per node
    std::vector<uint64_t> hashes_;
    std::vector<int> parents_;       // -1 for the first state
    std::vector<uint8_t> moves_;     // the last move of the route
    std::vector<int> g_;             // moves of the route
    std::vector<uint32_t> slots_;    // node + 1, or 0 for a free slot
};
