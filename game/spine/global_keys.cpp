#include "game/spine/global_keys.h"

#include <allegro.h>

#include "game/core/back_buffer.h"
#include "game/help/play_help.h"
#include "game/core/game_state.h"
#include "game/core/map_entry.h"
#include "game/core/music.h"
#include "game/spine/play_screens.h"
#include "game/spine/help_keys.h"
#include "game/core/screenshot.h"
#include "game/core/transition.h"
#include "game/player/bound_keys.h"
#include "game/player/player.h"
#include "game/story/credits.h"
#include "level/key_latch.h"
#include "level/level.h"

int music_latch = 0;
int screenshot_latch = 0;

namespace {

// Mox caught in a ring of teleports never gets input back, so the menu and
// restart keys are taken then as well.
void esc_key()
{
    const bool allowed = !credits.running && (player.input_enabled || player.in_teleport_loop(level));
    if (!press_once(esc_latch, key[KEY_ESC] != 0, allowed)) return;
    // What the menu leads to cannot use an answer about this moment.
    forget_help(true);
    play_screens.main_menu();
}

void save_key()
{
    if (fresh_bound_key_down(player.keys[Action::save]) && !in_lesson()) play_screens.save_menu();
}

// Not during the credits: the credits level plays itself from its movie,
// which a reloaded map would leave out of step.
void restart_key()
{
    const bool in_loop = player.in_teleport_loop(level);
    const bool allowed = !in_lesson() && !credits.running && (!player.is_fading() || in_loop);
    if (!press_once(level.restart_latch, fresh_bound_key_down(player.keys[Action::restart]), allowed)) return;
    if (in_loop) {
        player.leave_teleport_loop();
    } else {
        player.start_vanish();
    }
    level.restart_pending = -1;
}

// Once Mox has vanished: the wipe, then the map again. The latch stays set so
// a key still held does not restart a second time.
void finish_restart()
{
    if (!level.restart_pending || player.is_fading()) return;
    level.restart_pending = 0;
    transition();
    enter_map(MapEntry::restart, level.file_name);
    level.restart_latch = -1;
}

void music_key()
{
    if (press_once(music_latch, fresh_bound_key_down(player.keys[Action::music]))) next_song();
}

void screenshot_key()
{
    if (press_once(screenshot_latch, key[KEY_F1] != 0)) take_screenshot(back_buffer);
}

} // namespace

void handle_global_keys()
{
    esc_key();
    save_key();
    restart_key();
    finish_restart();
    undo_key();
    hint_key();
    music_key();
    screenshot_key();
}
