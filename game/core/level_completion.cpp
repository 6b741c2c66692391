#include "game/core/level_completion.h"

#include <cstdio>
#include <cstring>

#include "game/core/banner.h"
#include "game/core/game_state.h"
#include "game/core/play_screens.h"
#include "game/core/transition.h"
#include "game/player/player.h"
#include "game/script/movie.h"
#include "game/story/credits.h"
#include "level/current_set.h"
#include "level/level.h"
#include "level/text_reader.h"

namespace {

constexpr const char *CREDITS_MAP = "credits.map";
constexpr const char *CREDITS_MOVIE = "credits.nmv";
constexpr const char *END_OF_CHAIN = "end";

// The credits level and its movie, which ends the default set's story.
void start_credits_level()
{
    copy_text(level_dir, sizeof level_dir, DEFAULT_LEVEL_DIR);
    copy_text(level.next_map, sizeof level.next_map, CREDITS_MAP);
    level.load(level.next_map);
    credits_running = -1;
    char path[TEXT_SIZE * 2];
    std::snprintf(path, sizeof path, "%s%s", DEFAULT_LEVEL_DIR, CREDITS_MOVIE);
    run_autoscript(path);
}

} // namespace

void reload_after_fall()
{
    // The load resets the background's scroll.
    transition();
    level.load(level.file_name);
}

void complete_level()
{
    if (in_lesson()) {
        // A movie left running would hold its keys down under the menu.
        stop_movie();
        play_screens.main_menu();
    } else {
        play_screens.stats_screen();
        player.clear_level_stats();
        if (std::strcmp(level.file_name, CREDITS_MAP) == 0) {
            // Reached by the player once the movie has ended: the roll ends
            // with the level, so play after the menu runs without it.
            stop_movie();
            rest_credits();
            game_in_progress = 0;
            play_screens.main_menu();
        } else if (std::strcmp(level.next_map, END_OF_CHAIN) != 0) {
            level.load(level.next_map);
        } else {
            play_screens.ending();
            start_credits_level();
        }
        player.falling = 0;
        player.ducking = 0;
        player.looking_up = 0;
        player.walking = 0;
    }
    player.level_done = 0;
    player.input_enabled = -1;
    start_banner();
}
