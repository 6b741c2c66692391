// Leaving a level: the exit check, and the player's parts of loading a map.
// What follows a completed level or a fall off the map (screens, the next
// map) is the game loop's business.
#include "game/player/mox_rules.h"
#include "game/player/player.h"
#include "game/player/play_map.h"

#include "level/level.h"

// Returns true once Mox has vanished into the exit: the level is done.
bool MoxRules::exit_check()
{
    if (!mox.exit_reached) {
        // Falling through the exit cell counts as reaching it.
        if (mox.step_progress == 0 && level.exit_at_pixel(mox.x, mox.y)) {
            mox.walking = 0;
            mox.falling = 0;
            mox.exit_reached = -1;
            mox.input_enabled = 0;
            start_vanish();
        }
    } else if (!mox.fading) {
        mox.level_done = -1;
        mox.exit_reached = 0;
    }
    return mox.level_done != 0;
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
