/*
 * Moves and paints the backdrop shared by several menus, and moves the cursor of a menu on it. A
 * screen calls step once per tick and passes draw a TitleLook with its own pictures; draw changes
 * no state of the backdrop, so it may run more or less often than step.
 */
#include "game/menu/title_backdrop.h"

#include <allegro.h>

#include "game/core/audio.h"
#include "game/core/music.h"
#include "game/core/screen_size.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "level/key_latch.h"

TitleBackdrop title_backdrop;

const char *const VERSION_TEXT = "Version 1.02";
const char *const TICKER_TEXT =
    "Thank you for playing Mox's Somnara Version 1.02!"
    "                     "
    "Coding\\Design: The Mox's Somnara team"
    "                    "
    "Art\\Gfx: The Mox's Somnara team"
    "                    "
    "Web: somnara.example.org"
    "                    "
    "Email: mox@somnara.example.org"
    "                                        ";

namespace {

constexpr int TICKER_STRIP_Y = 470;
constexpr int TICKER_ALPHA = 75;

void draw_picture(BITMAP *buffer, int object, int x, int y)
{
    if (BITMAP *b = data_bitmap(system_data, object)) draw_sprite(buffer, b, x, y);
}

} // namespace

void TitleBackdrop::step()
{
    scroll++;
    // Wraps 641 to 1, one pixel on from 640, which looks the same as 0.
    if (scroll > GAME_SCREEN_W) scroll -= GAME_SCREEN_W;
    ticker_x--;
    // The text restarts at the right edge once its full width has passed the left one.
    if (ticker_x <= -text_length(font, TICKER_TEXT)) ticker_x = TICKER_START_X;
    music_check();
}

void TitleBackdrop::draw(BITMAP *buffer, const TitleLook &look) const
{
    if (BITMAP *picture = data_bitmap(backgrounds_data, BACKGROUND_TITLE)) {
        // Two copies make the picture wrap around. At scroll 100 the first puts columns 540 to 639
        // at x 0, and the second puts columns 0 to 539 at x 100.
        blit(picture, buffer, GAME_SCREEN_W - scroll, 0, 0, 0, scroll, GAME_SCREEN_H);
        blit(picture, buffer, 0, 0, scroll, 0, GAME_SCREEN_W - scroll, GAME_SCREEN_H);
    } else {
        clear_to_color(buffer, 0);
    }
    if (BITMAP *art = data_bitmap(system_data, SYS_TITLE_ART)) draw_sprite(buffer, art, GAME_SCREEN_W - art->w, 0);
    draw_picture(buffer, SYS_TITLE_LOGOTYPE, 10, 10);
    if (look.heading != TITLE_NO_PICTURE) draw_picture(buffer, look.heading, look.heading_x, look.heading_y);
    if (BITMAP *strip = data_bitmap(system_data, SYS_TICKER_STRIP)) {
        // The blender is global Allegro state that draw_trans_sprite reads, so it is set just
        // before.
        set_trans_blender(255, 255, 255, TICKER_ALPHA);
        draw_trans_sprite(buffer, strip, 0, TICKER_STRIP_Y);
    }
    if (look.entries != TITLE_NO_PICTURE) draw_picture(buffer, look.entries, look.entries_x, look.entries_y);
    draw_picture(buffer, SYS_MENU_CURSOR, look.cursor_x, look.cursor_y);
    textprintf_ex(buffer, font, 0, 460, makecol(0, 0, 0), -1, "%s", VERSION_TEXT);
    textprintf_ex(buffer, font, ticker_x, 471, makecol(255, 255, 255), -1, "%s", TICKER_TEXT);
}

void MenuCursor::step(int &item, int first, int last)
{
    if (press_once(up_latch, key[KEY_UP] != 0)) {
        play_sound(SOUND_MENU_CURSOR);
        // Using <= rather than == also brings back an item below first: with item 0 and a range of
        // 1 to 5, Up gives 5.
        item = item <= first ? last : item - 1;
    }
    if (press_once(down_latch, key[KEY_DOWN] != 0)) {
        play_sound(SOUND_MENU_CURSOR);
        item = item >= last ? first : item + 1;
    }
}
