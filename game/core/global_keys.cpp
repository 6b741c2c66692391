/*
 * Polls the keys for the main menu, saving, restarting, the next song and screenshots.
 * handle_global_keys has to be called repeatedly, because a latch turns a held key into one action
 * and clears when a call sees the key up. A restart spans several calls: restart_key starts Mox's
 * vanish and marks the restart pending, and finish_restart reloads the map once the fade is over.
 */
#include "game/core/global_keys.h"

#include <allegro.h>

#include "game/core/back_buffer.h"
#include "game/core/game_state.h"
#include "game/core/music.h"
#include "game/core/screenshot.h"
#include "game/core/transition.h"
#include "level/level.h"
#include "game/player/bound_keys.h"
#include "game/player/player.h"

int music_latch = 0;
int screenshot_latch = 0;
GlobalKeyHooks global_key_hooks;

namespace {

bool no_tutorial() { return tutorial_lesson <= 0; }

void esc_key()
{
    if (!key[KEY_ESC]) {
        esc_latch = 0;
        return;
    }
    if (esc_latch || credits_running || !player.input_enabled) return;
    // Set before the hook runs, so loops sharing esc_latch see this press as already used.
    esc_latch = -1;
    if (global_key_hooks.main_menu) global_key_hooks.main_menu();
}

void save_key()
{
    if (bound_key_down(player.key_save) && no_tutorial() && global_key_hooks.save_menu)
        global_key_hooks.save_menu();
}

void restart_key()
{
    // A press refused during a lesson or a fade leaves the latch clear, so a key still held acts
    // once that ends.
    if (!bound_key_down(player.key_restart)) {
        level.restart_latch = 0;
    } else if (!level.restart_latch && no_tutorial() && !player.is_fading()) {
        level.restart_latch = -1;
        player.start_vanish();
        level.restart_pending = -1;
    }
}

// Once Mox has vanished: the wipe, then the map again. The latch stays set so
// a key still held does not restart a second time.
void finish_restart()
{
    if (!level.restart_pending || player.is_fading()) return;
    level.restart_pending = 0;
    transition();
    level.restart();
    level.restart_latch = -1;
}

void music_key()
{
    if (!bound_key_down(player.key_music)) {
        music_latch = 0;
    } else if (!music_latch) {
        music_latch = -1;
        next_song();
    }
}

void screenshot_key()
{
    if (!key[KEY_F1]) {
        screenshot_latch = 0;
    } else if (!screenshot_latch) {
        screenshot_latch = -1;
        take_screenshot(back_buffer);
    }
}

} // namespace

void handle_global_keys()
{
    esc_key();
    save_key();
    restart_key();
    finish_restart();
    music_key();
    screenshot_key();
}
