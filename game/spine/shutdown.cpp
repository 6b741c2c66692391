/*
 * Takes the game down in one fixed order and exits with the caller's status; the two wrappers
 * differ only in the status they pass.
 */
#include "game/spine/shutdown.h"

#include <cstdlib>

#include "level/block_animation.h"
#include "game/core/back_buffer.h"
#include "game/help/play_help.h"
#include "game/core/banner.h"
#include "game/core/level_view.h"
#include "game/core/music.h"
#include "level/datafiles.h"
#include "level/level.h"
#include "level/level_sets.h"
#include "game/player/player.h"
#include "game/script/text_box.h"
#include "game/menu/saved_games.h"
#include "game/menu/start_level.h"

namespace {

void destroy_text_box() { text_box.destroy(); }

void empty_saved_game_list() { saved_games.clear(); }
void empty_start_level_list() { start_levels.clear(); }

} // namespace

void shutdown(int status)
{
    // Static, so a release step below that fails and calls back in finds it set and does not free
    // things twice.
    static bool running = false;
    if (running) std::exit(1);
    running = true;

    // The hint search first: its worker must be gone before anything is freed.
    stop_help();
    destroy_back_buffer();
    destroy_music_list();
    unload_game_datafiles();
    block_animations.clear();
    level.teleports.clear();
    destroy_text_box();
    empty_saved_game_list();
    level_sets.clear();
    empty_start_level_list();
    destroy_banner();
    destroy_level_view_bitmaps();
    destroy_player_draw_bitmap();
    // Allegro was installed with atexit, so its own clean-up runs from here, after the bitmaps
    // above are gone.
    std::exit(status);
}

void shutdown_after_failure() { shutdown(1); }

void quit_game() { shutdown(0); }
