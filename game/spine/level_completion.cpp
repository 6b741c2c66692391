#include "game/spine/level_completion.h"

#include <cstring>

#include "game/core/game_state.h"
#include "game/core/map_entry.h"
#include "game/core/transition.h"
#include "game/player/play_map.h"
#include "game/player/player.h"
#include "game/script/movie.h"
#include "game/spine/play_screens.h"
#include "game/story/credits.h"
#include "level/level.h"

namespace {

constexpr const char *END_OF_CHAIN = "end";

} // namespace

void reload_after_fall()
{
    // The load resets the background's scroll.
    transition();
    load_map_for_play(level.file_name);
}

// The main menu opened here enters a map before it returns: with no game in
// progress it offers no Resume.
void complete_level()
{
    if (in_lesson()) {
        // A movie left running would hold its keys down under the menu.
        stop_movie();
        play_screens.main_menu();
    } else {
        play_screens.stats_screen();
        player.clear_level_stats();
        if (is_credits_map(level.file_name)) {
            // Reached by the player once the movie has ended: the roll ends
            // with the level, so play after the menu runs without it.
            stop_movie();
            rest_credits();
            game_in_progress = 0;
            play_screens.main_menu();
        } else if (std::strcmp(level.next_map, END_OF_CHAIN) != 0) {
            enter_map(MapEntry::next_level, level.next_map);
        } else {
            play_screens.ending();
            enter_map(MapEntry::credits, CREDITS_MAP);
        }
    }
    player.level_done = 0;
    player.input_enabled = -1;
}
