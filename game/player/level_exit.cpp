// Leaving a level: the exit check, what a completed level resets, and the
// player's parts of loading a map. What follows a completed level or a fall
// off the map (screens, the next map) is the game loop's business.
#include "game/player/player.h"

#include "level/block_animation.h"
#include "level/level.h"
#include "level/ticks.h"

// Returns true once Mox has vanished into the exit: the level is done.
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
    return level_done != 0;
}

void Player::clear_level_stats()
{
    stats = GameStats{};
    block_animations.clear();
    crumble_armed = 0;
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
