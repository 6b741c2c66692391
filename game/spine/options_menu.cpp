/*
 * Runs the options screen in three parts: step reads the keys, draw paints the rows, and act
 * carries out a confirmed row. Volumes change at once in step. For the other rows step only sets a
 * pending flag and returns it, and act clears the flag, opens the screen asked for, and returns
 * true for Back alone. The settings are written there, so changes reach the file only on leaving.
 */
#include "game/spine/options_menu.h"

#include <allegro.h>

#include "game/core/audio.h"
#include "game/core/game_state.h"
#include "game/spine/key_config.h"
#include "game/core/message_box.h"
#include "game/core/screen_mode.h"
#include "game/core/settings.h"
#include "game/menu/level_set_screen.h"
#include "game/menu/run_screen.h"
#include "game/menu/save_screens.h"
#include "game/menu/title_backdrop.h"
#include "game/player/bound_keys.h"
#include "game/player/player.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "level/current_set.h"
#include "level/key_latch.h"
#include "level/ticks.h"

namespace {

constexpr int ENTRIES_X = 100, ENTRIES_Y = 200;

// One step of 51 towards a limit; hand-edited volumes that are not
// multiples of 51 stop at the limit.
void change_volume(int &volume, int direction)
{
    // At the limit nothing happens, not even the sound.
    if (direction < 0 ? volume <= 0 : volume >= VOLUME_MAX) return;
    play_sound(SOUND_MENU_CURSOR);  // at the volume before the change
    // With a step of 51 and a limit of 255, 240 goes up to 255 and not 291, and 30 goes down to 0.
    volume = MID(0, volume + direction * VOLUME_STEP, VOLUME_MAX);
    // Allegro leaves the digital volume as it is for -1, so this sets the music alone.
    set_volume(-1, music_volume);
}

// Places everything drawn to the right of the entries; a missing picture counts as width 0.
int entries_width()
{
    const BITMAP *b = data_bitmap(system_data, SYS_OPTIONS_ENTRIES);
    return b ? b->w : 0;
}

// One picture for each step of 51 the volume has begun: none at 0, five at 255.
void draw_volume(BITMAP *target, int volume, int y)
{
    BITMAP *pip = data_bitmap(system_data, SYS_VOLUME_PIP);
    if (!pip) return;
    // A volume of 120 draws three: 0, 51 and 102 are below it, 153 is not.
    for (int k = 1; (k - 1) * VOLUME_STEP < volume; k++) draw_sprite(target, pip, entries_width() + 100 + 32 * k, y);
}

} // namespace

void OptionsMenu::open()
{
    item = OPTION_SOUND;
    cursor_ = MenuCursor();
    left_latch_ = right_latch_ = 0;
    pending_ = false;
}

bool OptionsMenu::step()
{
    cursor_.step(item, 0, OPTIONS_ITEMS - 1);
    // Asked on every row, so a press made on another row is used up there and does not change a
    // volume later.
    if (press_once(left_latch_, key[KEY_LEFT] != 0)) {
        if (item == OPTION_SOUND) change_volume(sound_volume, -1);
        if (item == OPTION_MUSIC) change_volume(music_volume, -1);
    }
    if (press_once(right_latch_, key[KEY_RIGHT] != 0)) {
        if (item == OPTION_SOUND) change_volume(sound_volume, 1);
        if (item == OPTION_MUSIC) change_volume(music_volume, 1);
    }
    if (press_once(confirm_latch, confirm_keys_down(player.keys))) {
        play_sound(SOUND_MENU_SELECT);
        // Relies on the enum order: the volume rows come before OPTION_SCREEN_MODE, and confirming
        // them only makes the sound.
        if (item >= OPTION_SCREEN_MODE) pending_ = true;
    }
    // ESC leaves as Back does (the settings are written), without its sound.
    if (!pending_ && press_once(esc_latch, key[KEY_ESC] != 0)) {
        item = OPTION_BACK;
        pending_ = true;
    }
    title_backdrop.step();
    return pending_;
}

void OptionsMenu::draw(BITMAP *target) const
{
    TitleLook look;
    look.heading = SYS_OPTIONS_HEADING;
    look.heading_x = 0;
    look.heading_y = 120;
    look.entries = SYS_OPTIONS_ENTRIES;
    look.entries_x = ENTRIES_X;
    look.entries_y = ENTRIES_Y;
    look.cursor_x = 68;
    look.cursor_y = ENTRIES_Y + 32 * item;
    title_backdrop.draw(target, look);
    // 200, 232 and 264 below are rows 0, 1 and 2, at 32 pixels a row from ENTRIES_Y; they have to
    // move with it.
    draw_volume(target, sound_volume, 200);
    draw_volume(target, music_volume, 232);
    if (BITMAP *mode = data_bitmap(system_data, windowed ? SYS_MODE_WINDOWED : SYS_MODE_FULLSCREEN))
        draw_sprite(target, mode, entries_width() + 132, 264);
    // Which level set a new game starts with, beside the mode's label and
    // as light as it, on a dark shadow.
    FONT *f = data_font(system_data, SYS_FONT_MAIN);
    if (!f) f = font;
    // Centres the text in its 32-pixel row: the row starts at 200 + 128 = 328, so a font 20 high
    // is drawn at 334.
    const int x = entries_width() + 132, y = ENTRIES_Y + 32 * OPTION_LEVEL_SET + (32 - text_height(f)) / 2;
    textprintf_ex(target, f, x + 2, y + 2, makecol(20, 16, 40), -1, "%s", level_set_name);
    textprintf_ex(target, f, x, y, makecol(255, 255, 255), -1, "%s", level_set_name);
}

bool OptionsMenu::act()
{
    if (!pending_) return false;
    // Cleared first, so the menu carries on once the screen opened below returns.
    pending_ = false;
    switch (item) {
    case OPTION_SCREEN_MODE: toggle_screen_mode(); break;
    case OPTION_KEYS: key_config(); break;
    case OPTION_LEVEL_SET:
        run_level_set_screen();
        drop_ticks();
        break;
    case OPTION_ERASE:
        run_erase_screen();
        drop_ticks();
        break;
    case OPTION_BACK:
        // A failed write is reported, but the menu still closes.
        if (!write_settings(SETTINGS_FILE)) show_message("Could not save the settings file!\n%s", SETTINGS_FILE);
        return true;
    }
    return false;
}

void options_menu()
{
    OptionsMenu menu;
    menu.open();
    run_screen(menu);
}
