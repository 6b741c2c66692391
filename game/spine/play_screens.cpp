/*
 * Fills the table of hand-over screens with the real ones, listed in the order of the struct's
 * fields.
 */
#include "game/spine/play_screens.h"

#include "game/menu/save_screens.h"
#include "game/menu/title_menu.h"
#include "game/story/ending.h"
#include "game/story/logo.h"
#include "game/story/stats_screen.h"

PlayScreens default_play_screens()
{
    return {logo_scene, run_main_menu, run_save_screen, stats_screen, ending_scene};
}

PlayScreens play_screens = default_play_screens();
