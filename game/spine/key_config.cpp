#include "game/spine/key_config.h"

#include <allegro.h>

#include "game/core/audio.h"
#include "game/core/game_state.h"
#include "game/spine/key_name.h"
#include "game/menu/run_screen.h"
#include "game/menu/title_backdrop.h"
#include "game/player/player.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "level/key_latch.h"

namespace {

constexpr int ITEMS = KEY_CONFIG_DONE + 1;
constexpr int LAST_SCANNED = KEY_DEL_PAD;  // the keypad Enter cannot be bound
constexpr int LAST_CLEARED = 118;
constexpr int ENTRIES_Y = 180;

bool bound_elsewhere(int scancode, int item)
{
    for (int i = 0; i < ACTION_COUNT; i++)
        if (i != item && player.keys.scancodes[i] == scancode) return true;
    return false;
}

} // namespace

void KeyConfig::open()
{
    item = 0;
    waiting_ = 0;
    cursor_ = MenuCursor();
}

// The first key down is taken, once the key that started the wait (Enter or
// the action key) has been let go; ESC held gives up, and that press does
// not also leave the screen.
void KeyConfig::take_key()
{
    for (int scancode = 1; scancode <= LAST_SCANNED; scancode++) {
        if (!confirm_keys_down(player.keys)) confirm_latch = 0;
        if (key[KEY_ESC]) {
            esc_latch = -1;
            waiting_ = 0;
            return;
        }
        if (!key[scancode] || !is_bindable_key(scancode) || confirm_latch) continue;
        if (bound_elsewhere(scancode, item))
            play_sound(SOUND_REFUSED);
        else
            player.keys.scancodes[item] = scancode;
        for (int k = 1; k <= LAST_CLEARED; k++) key[k] = 0;
        waiting_ = 0;
        return;
    }
}

bool KeyConfig::step()
{
    bool done = false;
    if (waiting_) {
        take_key();
    } else {
        cursor_.step(item, 0, ITEMS - 1);
        // ESC leaves as Done does, without its sound.
        if (press_once(esc_latch, key[KEY_ESC] != 0)) done = true;
        if (!done && press_once(confirm_latch, confirm_keys_down(player.keys))) {
            play_sound(SOUND_MENU_SELECT);
            if (item == KEY_CONFIG_DONE)
                done = true;
            else
                waiting_ = -1;
        }
    }
    title_backdrop.step();
    return done;
}

void KeyConfig::draw(BITMAP *target) const
{
    TitleLook look;
    look.heading = SYS_KEYS_HEADING;
    look.heading_x = 0;
    look.heading_y = 100;
    look.entries = SYS_KEYS_ENTRIES;
    look.entries_x = 100;
    look.entries_y = ENTRIES_Y;
    look.cursor_x = 68;
    look.cursor_y = ENTRIES_Y + 32 * item;
    title_backdrop.draw(target, look);
    FONT *f = data_font(system_data, SYS_FONT_KEYS);
    if (!f) f = font;
    for (int i = 0; i < ACTION_COUNT; i++) {
        // The row waiting for its new key says so until a key is taken.
        const char *name = waiting_ && i == item ? WAITING_LABEL : key_name(player.keys.scancodes[i], true);
        textprintf_ex(target, f, 200, ENTRIES_Y + 32 * i, makecol(0, 0, 0), -1, "%s", name);
    }
}

void key_config()
{
    KeyConfig shown;
    shown.open();
    run_screen(shown);
}
