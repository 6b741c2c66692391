// The rules tick on the game's globals: the game's Mox and level, the keys
// Allegro's key array holds at his bindings, and the game's effects. The game
// loop and moxsim run it with their own hooks.
#pragma once

#include "game/player/rules_tick.h"

// The keys held now, and whether the text box or a movie holds Mox's own key
// reading back.
TickInput game_tick_input();

// The steps the game and the simulator share: the movie player's step and the
// level's update.
class PlayHooks : public TickHooks {
public:
    void movie_step() override;
    void level_update() override;
};

PlayerStop play_tick(TickHooks &hooks);
