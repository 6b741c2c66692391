/*
 * Keeps each distinct rest state once, packed into a fixed-size key, with the shortest known route
 * to it. A state's node number indexes parallel vectors of keys, hashes, parents, moves and route
 * lengths, and slots_ is an open-addressed hash table that leads from a key to its node. record
 * packs a board and finds or adds it; restore unpacks a node over the first rest state and the
 * initial layer, so both must walk the fields and cells in the same order.
 */
#include "game/solver/state_table.h"

#include <algorithm>
#include <cstring>

namespace {

// A cell's 3 bits in the key are an index into this table, with 0 kept for "as in the initial
// layer". Three bits leave room for indices up to 7.
constexpr int WRITTEN_CODES[] = {0, CELL_EMPTY, CELL_UP_BLOCK, CELL_STANDING_BLOCK, CELL_DOWN_BLOCK, CELL_CRUMBLING};

constexpr int place_field_count()
{
    int n = 0;
    for (const MoxField &f : MOX_FIELDS) n += f.at_rest == AtRest::place;
    return n;
}
static_assert(place_field_count() <= PLACE_WORDS * PLACES_PER_WORD, "the state key holds every place field");

int *flat(Layer &layer) { return &layer[0][0]; }
const int *flat(const Layer &layer) { return &layer[0][0]; }

uint64_t hash_key(const uint64_t *key)
{
    uint64_t h = 0x9e3779b97f4a7c15ULL;
    for (int i = 0; i < KEY_WORDS; i++) {
        h ^= key[i];
        h *= 0xff51afd7ed558ccdULL;
        // Multiplying carries bits only upwards, so the high half is folded down here; the slot is
        // taken from the low bits.
        h ^= h >> 32;
    }
    return h;
}

// A place field as the key holds it: nothing while its flag is down.
int place_value(const MoxState &mox, const MoxField &f)
{
    // A leftover value under a lowered flag would otherwise split one state into two nodes.
    return f.only_while && !(mox.*f.only_while) ? 0 : mox.*f.member;
}

} // namespace

StateTable::StateTable(const MoxState &first_rest, const Layer &initial) : template_(first_rest)
{
    std::memcpy(initial_, initial, sizeof initial_);
    slots_.assign(1 << 12, 0);
}

double StateTable::bytes_per_state() const
{
    const double per_node = KEY_WORDS * sizeof(uint64_t) + sizeof(uint64_t) + sizeof(int) + 1 + sizeof(int);
    return per_node + static_cast<double>(slots_.size() * sizeof(uint32_t)) / std::max<long long>(1, size());
}

bool StateTable::record(const Board &b, int parent, Move move, int g, int &node, bool &improved, std::string &error)
{
    uint64_t key[KEY_WORDS];
    if (!encode(b, key, error)) return false;
    const uint64_t h = hash_key(key);
    size_t slot = h & (slots_.size() - 1);
    // Linear probing ends at an empty slot, and grow keeps at least half of them empty. Slots hold
    // node + 1 so that 0 can mean empty.
    for (; slots_[slot]; slot = (slot + 1) & (slots_.size() - 1)) {
        const size_t n = slots_[slot] - 1;
        if (hashes_[n] == h && std::memcmp(&keys_[n * KEY_WORDS], key, sizeof key) == 0) {
            node = static_cast<int>(n);
            // A route of equal length changes nothing, so the caller is not told to queue the
            // state again.
            improved = g < g_[n];
            if (improved) {
                parents_[n] = parent;
                moves_[n] = static_cast<uint8_t>(move);
                g_[n] = g;
            }
            return true;
        }
    }
    node = static_cast<int>(parents_.size());
    slots_[slot] = static_cast<uint32_t>(node + 1);
    keys_.insert(keys_.end(), key, key + KEY_WORDS);
    hashes_.push_back(h);
    parents_.push_back(parent);
    moves_.push_back(static_cast<uint8_t>(move));
    g_.push_back(g);
    improved = true;
    // With 4096 slots, the 2049th node doubles the table to 8192.
    if (parents_.size() * 2 > slots_.size()) grow();
    return true;
}

void StateTable::restore(int node, Board &b) const
{
    const uint64_t *key = &keys_[static_cast<size_t>(node) * KEY_WORDS];
    b.mox = template_;
    int i = 0;
    for (const MoxField &f : MOX_FIELDS) {
        if (f.at_rest != AtRest::place) continue;
        // The cast brings the sign back: -3 is stored as 0xfffd and read as -3.
        const int v = static_cast<int16_t>((key[i / PLACES_PER_WORD] >> (16 * (i % PLACES_PER_WORD))) & 0xffff);
        i++;
        // The flag is read from the state as restored so far, so a flag that is itself a place
        // field must stand before the fields it governs in MOX_FIELDS. While it is down, the field
        // keeps the template's value.
        if (!f.only_while || b.mox.*f.only_while) b.mox.*f.member = v;
    }
    const int *initial = flat(initial_);
    int *cells = flat(b.level.solid);
    for (int c = 0; c < MAP_CELLS; c++) {
        const int v = static_cast<int>((key[PLACE_WORDS + c / CELLS_PER_WORD] >> (3 * (c % CELLS_PER_WORD))) & 7);
        cells[c] = v == 0 ? initial[c] : WRITTEN_CODES[v];
    }
}

bool StateTable::encode(const Board &b, uint64_t *key, std::string &error) const
{
    std::memset(key, 0, KEY_WORDS * sizeof *key);
    // Every other field must be as it was in the first rest state, or the
    // key would lose it.
    if (!rests_like(b.mox, template_)) {
        error = "Mox rests in a state the solver cannot store (a field other than his place differs from "
                "his first rest)";
        return false;
    }
    int i = 0;
    for (const MoxField &f : MOX_FIELDS) {
        if (f.at_rest != AtRest::place) continue;
        const int v = place_value(b.mox, f);
        if (v != static_cast<int16_t>(v)) {
            error = std::string("Mox's ") + f.name + " (" + std::to_string(v) + ") does not fit the solver's key";
            return false;
        }
        // Without the mask, the sign bits of a negative value would spill over the fields packed
        // above it.
        key[i / PLACES_PER_WORD] |= static_cast<uint64_t>(v & 0xffff) << (16 * (i % PLACES_PER_WORD));
        i++;
    }
    const int *initial = flat(initial_);
    const int *cells = flat(b.level.solid);
    for (int c = 0; c < MAP_CELLS; c++) {
        if (cells[c] == initial[c]) continue;
        uint64_t v = 0;
        for (uint64_t k = 1; k < sizeof WRITTEN_CODES / sizeof *WRITTEN_CODES; k++)
            if (WRITTEN_CODES[k] == cells[c]) v = k;
        if (v == 0) {
            error = "the rules wrote code " + std::to_string(cells[c]) + " into cell (" + std::to_string(c / MAP_H) +
                    ", " + std::to_string(c % MAP_H) + "), which the solver cannot store";
            return false;
        }
        key[PLACE_WORDS + c / CELLS_PER_WORD] |= v << (3 * (c % CELLS_PER_WORD));
    }
    return true;
}

void StateTable::grow()
{
    std::vector<uint32_t> bigger(slots_.size() * 2, 0);
    const size_t mask = bigger.size() - 1;
    // Node numbers stay the same, so parent links and numbers held by callers remain valid. The
    // nodes are known to be distinct, so the stored hashes suffice and no keys are compared.
    for (size_t node = 0; node < hashes_.size(); node++) {
        size_t slot = hashes_[node] & mask;
        while (bigger[slot]) slot = (slot + 1) & mask;
        bigger[slot] = static_cast<uint32_t>(node + 1);
    }
    slots_.swap(bigger);
}
