// What Mox's rules do beyond the state they are given: the sounds, the
// block animations, the statistics and his look belong to the game. The
// rules tell them to a TickEffects; the game's own (game_effects, player.h)
// plays, starts, counts and animates them on its globals. The base class
// does nothing, so a tick run on copies (the solver) changes nothing else.
#pragma once

struct MoxState;

// A strip animation to start in one cell (d_build_tiles.dat object `strip`).
struct CellAnimation {
    int strip = 0;
    int ticks_per_frame = 1;
    int cell_x = 0, cell_y = 0;
    // Built and destroyed blocks replace the cell's running animation; a
    // crumbling block adds its own beside it.
    bool replaces = true;
};

// The statistics a tick adds to.
enum class PlayCount { block_created, block_destroyed, step_taken, tick_played };

class TickEffects {
public:
    virtual ~TickEffects() = default;
    // A sample of d_sounds.dat, in the order the rules play them.
    virtual void sound(int) {}
    virtual void animate_cell(const CellAnimation &) {}
    virtual void count(PlayCount) {}
    // Mox's blink and walk animation follow his state, at their place in
    // his update (after his motion and keys, before the exit takes him).
    virtual void animate_mox(const MoxState &) {}
};
