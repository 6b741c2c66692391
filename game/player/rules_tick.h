// One tick of the rules, in the order of the main loop's logic step: Mox's
// update (with the fall-off reload or the level's completion where he
// reports them), the movie's step, the music check and the level's update.
// The game loop, moxsim and moxsolve all run it. It changes only the state
// and the level it is given and tells the game's part to the effects; the
// caller's own steps at their places in the tick are its hooks.
#pragma once

#include "game/player/mox_state.h"
#include "game/player/tick_effects.h"

struct Level;

// The caller's steps inside a tick. Every one does nothing by default: a
// tick run on copies (the solver) has none and ends where Mox stops.
class TickHooks {
public:
    virtual ~TickHooks() = default;
    // Mox fell below the map: the game loads it again and the tick goes on
    // (true), or the tick ends there (false).
    virtual bool reload_after_fall() { return false; }
    // Mox vanished into the exit: the game completes the level and the tick
    // goes on (true), or the tick ends there (false).
    virtual bool complete_level() { return false; }
    virtual void movie_step() {}
    virtual void music_check() {}
    // The level's animations and background.
    virtual void level_update() {}
};

// Returns what Mox's update reported.
PlayerStop rules_tick(MoxState &mox, Level &level, const TickInput &input, TickEffects &effects, TickHooks &hooks);
