#include "game/core/play_screens.h"

#include "game/core/game_state.h"
#include "game/script/movie.h"
#include "level/current_set.h"
#include "level/level.h"
#include "game/core/banner.h"

namespace {

// Screens still to come keep their place: each does nothing yet.
void no_logo() {}
void no_save_menu() {}
void no_stats_screen() {}
void no_ending() {}

// Until the main menu exists, play starts on the default set's first map, and
// the places that lead to the title screen (after the credits level) lead
// back there.
void first_map_of_default_set()
{
    stop_movie();
    credits_running = 0;
    make_default_set_current(true);
    level.load(first_map);
    start_banner();
}

} // namespace

PlayScreens default_play_screens()
{
    return {no_logo, first_map_of_default_set, no_save_menu, no_stats_screen, no_ending};
}

PlayScreens play_screens = default_play_screens();
