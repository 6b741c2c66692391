// The moments Mox was at rest in the current map, oldest first: his rule
// state and the solid layer as they were, which is all the rules read again
// (crumbling and teleport state are part of his state; the teleports and the
// exit never change in play). Taking one back puts both back exactly.
#pragma once

#include <cstddef>
#include <vector>

#include "game/player/mox_state.h"
#include "level/cells.h"

struct Level;

struct UndoStep {
    MoxState mox;
    Layer solid;
};

class UndoHistory {
public:
    // The oldest moment (the map's start) is always kept; past this many the
    // second oldest goes first.
    static constexpr std::size_t MAX_STEPS = 10000;

    // Forgets every moment: a new map.
    void clear()
    {
        steps_.clear();
        has_last_tick_ = false;
    }

    // Called after every tick. Keeps the moment if Mox is at rest, the tick
    // changed nothing (he stands still: the step that ends at a ledge is no
    // rest) and it differs from the last one kept. True when it was kept.
    bool note_rest(const MoxState &mox, const Level &map);

    // Puts back the last moment before the present one: the last kept if Mox
    // has moved since (or is still moving), else the one before it, which
    // then becomes the last. False, changing nothing, when there is none.
    bool take_back(MoxState &mox, Level &map);

    std::size_t size() const { return steps_.size(); }
    // Moments the history has room for without growing (its memory).
    std::size_t capacity() const { return steps_.capacity(); }
    bool empty() const { return steps_.empty(); }

private:
    std::vector<UndoStep> steps_;
    UndoStep last_tick_{};  // Mox and the map after the tick before, when at rest
    bool has_last_tick_ = false;
};

// True when Mox and the map stand exactly as the step keeps them, for every
// field the rules read.
bool stands_as(const UndoStep &step, const MoxState &mox, const Level &map);

// The game's history, of the map in play.
extern UndoHistory undo_history;
