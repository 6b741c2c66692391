/*
 * Binds the game's globals to one rules_tick call and passes two of its hooks on to the movie
 * player and the level.
 */
#include "game/script/play_tick.h"

#include "game/core/level_view.h"
#include "game/player/player.h"
#include "game/script/movie.h"
#include "game/script/text_box.h"
#include "level/level.h"

TickInput game_tick_input()
{
    TickInput input;
    input.keys = fresh_held_keys(player.keys);
    // A movie needs no key reading here: play_movie_tick calls handle_input itself.
    input.keys_held_back = text_box.is_active() || movie.movie_playing;
    return input;
}

void PlayHooks::movie_step() { play_movie_tick(); }

void PlayHooks::level_update() { update_level(level); }

PlayerStop play_tick(TickHooks &hooks) { return rules_tick(player, level, game_tick_input(), game_effects(), hooks); }
