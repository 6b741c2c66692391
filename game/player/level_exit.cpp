// Leaving a level: the exit check, what a completed level resets, and the
// player's parts of loading a map. What follows a completed level or a fall
// off the map (screens, the next map) is the game loop's business.
#include "game/player/player.h"
#include "game/player/play_map.h"

#include "level/block_animation.h"
#include "level/level.h"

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

namespace {

void place_player_at_start()
{
    player.reset_stance();
    player.x = level.start_x * TILE_SIZE;
    player.y = level.start_y * TILE_SIZE;
    player.rising = 0;
    player.input_enabled = -1;
    player.start_appear();
}

} // namespace

void load_map_for_play(const char *map_name)
{
    level.load(map_name);
    place_player_at_start();
}

void restart_map_for_play()
{
    level.restart();
    place_player_at_start();
    player.walking = 0;
    player.step_progress = 0;
    player.crumble_armed = 0;
    player.teleporting = 0;
    player.stats.restarts += 1;
}
