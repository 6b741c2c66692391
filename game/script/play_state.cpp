/*
 * Puts the globals of play back to their start values, so that nothing from an earlier game
 * reaches the next.
 */
#include "game/script/play_state.h"

#include <allegro.h>

#include "game/core/game_state.h"
#include "game/player/player.h"
#include "game/script/movie.h"
#include "game/script/text_box.h"
#include "game/script/tutorial.h"
#include "level/block_animation.h"

void reset_play_state()
{
    player = Player();
    player.load_images();
    movie.movie_playing = 0;
    movie.movie_pos = 0;
    movie_abort_latch = 0;
    // Must follow the new Player, because it writes two of his flags.
    set_tutorial_lesson(-1);
    tutorial_step = 0;
    reset_lesson_state();
    text_box.reset();
    game_in_progress = 0;
    esc_latch = 0;
    confirm_latch = 0;
    block_animations.clear();
    for (int k = 0; k < KEY_MAX; k++) key[k] = 0;
}
