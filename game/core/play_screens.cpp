#include "game/core/play_screens.h"

#include "game/menu/save_screens.h"
#include "game/menu/title_menu.h"

namespace {

// Screens still to come keep their place: each does nothing yet.
void no_logo() {}
void no_stats_screen() {}
void no_ending() {}

} // namespace

PlayScreens default_play_screens()
{
    return {no_logo, run_main_menu, run_save_screen, no_stats_screen, no_ending};
}

PlayScreens play_screens = default_play_screens();
