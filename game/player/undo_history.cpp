/*
 * Keeps snapshots of Mox and the solid layer: note_rest stores a moment once two ticks at rest
 * match, and take_back copies one back.
 */
#include "game/player/undo_history.h"

#include <cstring>

#include "level/level.h"

UndoHistory undo_history;

bool stands_as(const UndoStep &step, const MoxState &mox, const Level &map)
{
    return same_for_the_rules(mox, step.mox) && std::memcmp(step.solid, map.solid, sizeof(Layer)) == 0;
}

namespace {

void take(UndoStep &step, const MoxState &mox, const Level &map)
{
    step.mox = mox;
    std::memcpy(step.solid, map.solid, sizeof(Layer));
}

} // namespace

bool UndoHistory::note_rest(const MoxState &mox, const Level &map)
{
    if (!is_at_rest(mox)) {
        has_last_tick_ = false;
        return false;
    }
    // Must come before take overwrites last_tick_, or every rest would seem still at once.
    const bool still = has_last_tick_ && stands_as(last_tick_, mox, map);
    take(last_tick_, mox, map);
    has_last_tick_ = true;
    if (!still) return false;
    if (!steps_.empty() && stands_as(steps_.back(), mox, map)) return false;
    // Index 0 holds the map's start, so the erase begins at index 1.
    if (steps_.size() >= MAX_STEPS) steps_.erase(steps_.begin() + 1);
    steps_.push_back(last_tick_);
    return true;
}

bool UndoHistory::take_back(MoxState &mox, Level &map)
{
    if (steps_.empty()) return false;
    if (stands_as(steps_.back(), mox, map)) {
        if (steps_.size() == 1) return false;
        steps_.pop_back();
    }
    // With last_tick_ set too, an unchanged next tick matches steps_.back() and is not stored
    // twice.
    last_tick_ = steps_.back();
    has_last_tick_ = true;
    mox = last_tick_.mox;
    std::memcpy(map.solid, last_tick_.solid, sizeof(Layer));
    return true;
}
