// The rest states a search has found: each stored once, as a packed key, with
// the fewest moves known to reach it and the move and state it came from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/solver/moves.h"

// The state key: Mox's place fields (AtRest::place in MOX_FIELDS) at 16 bits
// each, four to a word, then the cells the rules may write (reach.h) at 3
// bits a cell, each stored as "as the first rest had it" or one of the codes
// the rules write. Every other cell never changes, so the key leaves it out.
constexpr int PLACE_WORDS = 2;
constexpr int PLACES_PER_WORD = 4;
constexpr int CELLS_PER_WORD = 21;
constexpr int MAX_KEY_WORDS = PLACE_WORDS + (MAP_CELLS + CELLS_PER_WORD - 1) / CELLS_PER_WORD;

class StateTable {
public:
    explicit StateTable(const Board &first_rest);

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
    uint64_t hash_at(size_t node) const;
    void grow();

    MoxState template_;  // Mox as he first came to rest
    Layer initial_;
    std::vector<int> stored_cells_;  // the flat cell indices (x * MAP_H + y) the key holds
    std::vector<char> is_stored_;    // by flat cell index
    int key_words_ = 0;
    std::vector<uint64_t> keys_;     // key_words_ per node
    std::vector<int> parents_;       // -1 for the first state
    std::vector<uint8_t> moves_;     // the last move of the route
    std::vector<int> g_;             // moves of the route
    std::vector<uint32_t> slots_;    // node + 1, or 0 for a free slot
};
