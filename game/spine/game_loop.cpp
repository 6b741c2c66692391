#include "game/spine/game_loop.h"

#include <allegro.h>

#include "game/core/back_buffer.h"
#include "game/core/banner.h"
#include "game/core/game_state.h"
#include "game/core/level_view.h"
#include "game/help/play_help.h"
#include "game/spine/global_keys.h"
#include "game/spine/level_completion.h"
#include "game/core/music.h"
#include "game/spine/play_screens.h"
#include "game/spine/help_keys.h"
#include "level/ticks.h"
#include "level/level.h"
#include "game/player/player.h"
#include "game/script/play_tick.h"
#include "game/script/text_box.h"
#include "game/script/tutorial.h"
#include "game/story/credits.h"

namespace {

// Mox's fall off the map and the level's end are acted on where he reports
// them; the music check runs between the movie and the level.
class GameLoopHooks : public PlayHooks {
public:
    bool reload_after_fall() override
    {
        ::reload_after_fall();
        return true;
    }
    bool complete_level() override
    {
        ::complete_level();
        return true;
    }
    void music_check() override { ::music_check(); }
};

// A restart reloads the map in the tick after Mox's vanish has ended. In the
// frame between he is gone: drawn whole there, he would flash up just before
// the wipe, which starts from that frame.
bool mox_has_vanished_for_restart() { return level.restart_pending && !player.is_fading(); }

} // namespace

void logic_update()
{
    if (in_lesson()) run_tutorial_script();
    if (banner_active()) update_banner();
    handle_global_keys();
    GameLoopHooks hooks;
    play_tick(hooks);
    help_after_tick();
    text_box.update();
    if (credits_step()) play_screens.main_menu();
}

void compose_frame(BITMAP *target)
{
    clear_to_color(target, 0);
    draw_level(target, level);
    if (!mox_has_vanished_for_restart()) {
        player.draw(target);
        draw_help(target);
    }
    text_box.draw(target);
    draw_credits(target);
    if (banner_active()) draw_banner(target);
}

int main_loop_pass()
{
    int updates = 0;
    while (take_tick()) {
        logic_update();
        updates++;
    }
    // Typing is the frame's one change of state: one character per drawn frame.
    text_box.type_character();
    compose_frame(back_buffer);
    present_frame();
    return updates;
}

void main_loop()
{
    for (;;) {
        wait_for_tick();
        main_loop_pass();
    }
}
