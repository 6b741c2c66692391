/*
 * Stops the movie and clears the shared credits flag.
 */
#include "game/menu/leave_play.h"

#include "game/core/game_state.h"
#include "game/script/movie.h"

void leave_play()
{
    stop_movie();
    credits_running = 0;
}
