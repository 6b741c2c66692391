// Mox's rules, applied to one state and one level: his movement, teleports,
// crumbling blocks, the level exit (player.cpp, level_exit.cpp), his keys
// (player_input.cpp) and the building of blocks (building.cpp). They change
// only the state and the level's solid layer they are given, and tell
// everything else to the effects: so they run the same on the game's globals
// and on a solver's copies.
#pragma once

#include "game/player/mox_state.h"
#include "game/player/tick_effects.h"

struct Level;

class MoxRules {
public:
    MoxRules(MoxState &m, Level &l, TickEffects &e) : mox(m), level(l), effects(e) {}

    // One tick of Mox, in the fixed order of the rules. Reports what ended
    // it; after fell_off the caller reloads the map and end_tick finishes
    // the tick on it.
    PlayerStop update(const TickInput &input);
    // The last steps of a tick: the exit check, and a fall cancelling a step.
    // update runs them itself unless Mox fell off the map.
    PlayerStop end_tick();
    // The movement keys, then the action key. Called by update when allowed
    // and directly by the movie player.
    void handle_input(const HeldKeys &keys);

    void start_vanish();
    void start_appear();

private:
    void advance_fade();
    void check_teleport_entrance();
    void teleport_step();
    void apply_gravity();
    void check_crumbling();
    void move();
    bool path_clear() const;
    void handle_movement_keys(const HeldKeys &keys);
    void step_key(bool toward_right);
    void count_step(int direction);
    void handle_action_key(const HeldKeys &keys);
    bool exit_check();

    MoxState &mox;
    Level &level;
    TickEffects &effects;
};
