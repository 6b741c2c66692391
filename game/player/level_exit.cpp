// Leaving a level: the fall-off reload, the exit check and level completion,
// and the player's parts of loading a map.
#include <cstdio>
#include <cstring>

#include "level/block_animation.h"
#include "game/core/game_state.h"
#include "level/ticks.h"
#include "level/current_set.h"
#include "level/level.h"
#include "game/player/player.h"
#include "level/text_reader.h"

PlayerHooks player_hooks;

namespace {

constexpr int FALL_OFF_Y = MAP_H * TILE_SIZE;  // 480
constexpr const char *CREDITS_MAP = "credits.map";
constexpr const char *CREDITS_MOVIE = "credits.nmv";

bool stop_at(PlayerStop stop) { return player_hooks.stop_at && player_hooks.stop_at(stop); }

void run(void (*hook)())
{
    if (hook) hook();
}

} // namespace

// Not a restart: the restarts counter and the statistics are left alone, and
// the background's scroll is not kept (the load resets it).
bool Player::fall_off_check()
{
    if (y <= FALL_OFF_Y) return false;
    if (stop_at(PlayerStop::fell_off)) return true;
    run(player_hooks.fall_off_transition);
    level.load(level.file_name);
    return false;
}

// Returns true when the simulator stopped at the start of level completion.
bool Player::exit_check()
{
    if (!exit_reached) {
        // Falling through the exit cell counts as reaching it.
        if (step_progress == 0 && level.exit_at_pixel(x, y)) {
            walking = 0;
            falling = 0;
            exit_reached = -1;
            input_enabled = 0;
            start_vanish();
        }
    } else if (!fading) {
        level_done = -1;
        exit_reached = 0;
    }
    if (!level_done) return false;
    if (stop_at(PlayerStop::level_done)) return true;
    complete_level();
    return false;
}

void Player::complete_level()
{
    if (tutorial_lesson >= 1) {
        run(player_hooks.title_menu);
    } else {
        run(player_hooks.stats_screen);
        stats = GameStats{};
        block_animations.clear();
        crumble_armed = 0;
        if (std::strcmp(level.file_name, CREDITS_MAP) == 0) {
            game_in_progress = 0;
            run(player_hooks.title_menu);
        } else if (std::strcmp(level.next_map, "end") != 0) {
            level.load(level.next_map);
        } else {
            run(player_hooks.ending);
            copy_text(level_dir, sizeof level_dir, DEFAULT_LEVEL_DIR);
            copy_text(level.next_map, sizeof level.next_map, CREDITS_MAP);
            level.load(level.next_map);
            credits_running = -1;
            if (player_hooks.run_autoscript) {
                char path[TEXT_SIZE * 2];
                std::snprintf(path, sizeof path, "%s%s", DEFAULT_LEVEL_DIR, CREDITS_MOVIE);
                player_hooks.run_autoscript(path);
            }
        }
        falling = 0;
        ducking = 0;
        looking_up = 0;
        walking = 0;
    }
    level_done = 0;
    input_enabled = -1;
    run(player_hooks.start_banner);
}

void install_player_level_hooks()
{
    level_hooks.reset_stance = [] { player.reset_stance(); };
    level_hooks.place_player = [](int px, int py) {
        player.x = px;
        player.y = py;
        player.rising = 0;
        player.input_enabled = -1;
    };
    level_hooks.drop_ticks = [] { drop_ticks(); };
    level_hooks.start_appear = [] { player.start_appear(); };
    level_hooks.after_restart = [] {
        player.walking = 0;
        player.step_progress = 0;
        player.crumble_armed = 0;
        player.teleporting = 0;
        player.stats.restarts += 1;
    };
}
