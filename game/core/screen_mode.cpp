#include "game/core/screen_mode.h"

#include <allegro.h>

#include "game/core/message_box.h"
#include "game/core/screen_size.h"
#include "game/core/settings.h"
#include "level/fatal.h"
#include "level/picture_screen.h"

bool set_allegro_graphics_mode(int driver, int depth, int w, int h)
{
    if (!set_allegro_mode(driver, depth, w, h)) return false;
    set_window_title(GAME_WINDOW_TITLE);
    return true;
}

bool (*try_graphics_mode)(int driver, int depth, int w, int h) = set_allegro_graphics_mode;

int forced_scale = 0;

bool set_game_graphics_mode(int driver)
{
    int desktop_w, desktop_h;
    desktop_size(desktop_w, desktop_h);
    const ScreenRequest request = {driver == GFX_AUTODETECT_WINDOWED, forced_scale, GAME_SCREEN_W, GAME_SCREEN_H,
                                   converting_screen_depth()};
    return open_picture_screen(request, try_graphics_mode, desktop_w, desktop_h);
}

namespace {

// The flag follows the driver that was set, never the one asked for, so the
// settings file records the mode actually in use. Going back uses the very
// driver that worked before (plain autodetection could pick either).
void switch_mode(int wanted_windowed, const char *refusal)
{
    const int wanted = wanted_windowed ? GFX_AUTODETECT_WINDOWED : GFX_AUTODETECT_FULLSCREEN;
    const int previous = wanted_windowed ? GFX_AUTODETECT_FULLSCREEN : GFX_AUTODETECT_WINDOWED;
    if (set_game_graphics_mode(wanted)) {
        windowed = wanted_windowed;
        return;
    }
    set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    show_message("%s", refusal);
    if (!set_game_graphics_mode(previous)) fatal_error("Sorry. You need at least a \n 15bit or 16bit grahpics card");
    windowed = wanted_windowed ? 0 : 1;
}

} // namespace

void toggle_screen_mode()
{
    if (windowed)
        switch_mode(0, "Sorry. Full screen does \nnot work on your system!");
    else
        switch_mode(1, "Sorry. Windowed does \nnot work on your system!");
    stored_windowed = windowed;  // a choice made here outlasts a one-run --window or --fullscreen
}
