/*
 * Turns Backspace into an undo and H into a hint, and feeds both from the tick that has just run.
 * The two key handlers and the after-tick step share one test of whether help applies at this
 * moment, so nothing is noted when nothing could be taken back. Undo draws on the history that the
 * after-tick step fills.
 */
#include "game/spine/help_keys.h"

#include <allegro.h>

#include "game/core/audio.h"
#include "game/core/game_state.h"
#include "game/help/play_help.h"
#include "game/player/player.h"
#include "game/player/undo_history.h"
#include "game/script/movie.h"
#include "game/script/text_box.h"
#include "game/spine/key_name.h"
#include "game/story/credits.h"
#include "level/block_animation.h"
#include "level/key_latch.h"
#include "level/level.h"

int undo_latch = 0;
int hint_latch = 0;

namespace {

// The sample of an action that is not possible.
constexpr int REFUSAL_SAMPLE = 2;

} // namespace

bool fixed_key_free(int scancode)
{
    for (int bound : player.keys.scancodes)
        if (bound == scancode) return false;
    return true;
}

bool help_allowed()
{
    return !in_lesson() && !movie.movie_playing && !credits.running && !is_credits_map(level.file_name) &&
           !level.restart_pending && !player.exit_reached && !player.level_done;
}

bool undo_key()
{
    // A Backspace that some action is bound to reads as not pressed here, so the binding alone
    // gets it.
    if (!press_once(undo_latch, key[KEY_BACKSPACE] && fixed_key_free(KEY_BACKSPACE), help_allowed())) return false;
    if (!undo_history.take_back(player.state(), level)) {
        play_sound(REFUSAL_SAMPLE);
        return false;
    }
    // What was under way belongs to the moment left: the animations of its
    // blocks and a message about it.
    block_animations.clear();
    text_box.reset();
    return true;
}

bool hint_key()
{
    const bool allowed = help_allowed() && !text_box.is_active();
    if (!press_once(hint_latch, key[KEY_H] && fixed_key_free(KEY_H), allowed)) return false;
    ask_for_hint(key_name(player.keys[Action::restart], true), fixed_key_free(KEY_BACKSPACE));
    return true;
}

void help_after_tick()
{
    // A tick that ends with a restart pending or the exit reached notes no rest, so undo cannot
    // lead back into it.
    if (!help_allowed()) return;
    undo_history.note_rest(player.state(), level);
    update_help();
}
