/*
 * Moves a cursor over a four-row view of a list and paints it. The selected index is top + row:
 * keys move row inside the view, and at its edge row stays put while a slide runs, with top
 * changing only when the slide ends. Until then further moves and choices are blocked. A screen
 * with a window over the list calls step_rest alone, so the arrows, background and music go on
 * without the list reading keys.
 */
#include "game/menu/list_window.h"

#include <allegro.h>

#include "game/core/audio.h"
#include "game/core/game_state.h"
#include "game/core/level_view.h"
#include "game/core/music.h"
#include "game/menu/confirm_window.h"
#include "game/menu/scroll_arrows.h"
#include "game/player/bound_keys.h"
#include "game/player/player.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "level/key_latch.h"
#include "level/level.h"

namespace {

// A slide covers one row pitch. At 6 pixels a tick, 80 pixels take 14 ticks; the overshoot to 84
// is dropped when offset returns to 0.
constexpr int SLIDE_END = LIST_ROW_PITCH;

FONT *data_font_or_default(int object)
{
    FONT *f = data_font(system_data, object);
    return f ? f : font;
}

int frame_w()
{
    const BITMAP *b = data_bitmap(system_data, SYS_LIST_FRAME);
    return b ? b->w : 0;
}

int frame_h()
{
    const BITMAP *b = data_bitmap(system_data, SYS_LIST_FRAME);
    return b ? b->h : 0;
}

int frame_x() { return 320 - frame_w() / 2; }

} // namespace

void ListWindow::open(std::vector<ListEntry> entries, const std::string &extra_label, const std::string &empty_label,
                      bool show_empty, int *enter_latch, ListEscape escape)
{
    entries_ = std::move(entries);
    extra_label_ = extra_label;
    empty_label_ = empty_label;
    show_empty_ = show_empty;
    enter_latch_ = enter_latch;
    escape_ = escape;
    top = row = slide = offset = 0;
    down_latch_ = up_latch_ = 0;
    scroll_arrows.hide(Arrow::down);
    scroll_arrows.hide(Arrow::up);
}

// With five entries this is 4, or 5 when there is an extra entry; for an empty list it is -1 or 0.
int ListWindow::last_index() const { return extra_label_.empty() ? count() - 1 : count(); }

// ESC comes first and works even during a slide; Enter comes before the arrows. Enter on an empty
// list still reports chosen with index 0, so callers must check count().
ListChoice ListWindow::step_keys()
{
    if (slide > 0) {
        offset -= LIST_SLIDE_SPEED;
        if (offset <= -SLIDE_END) {
            slide = offset = 0;
            top++;
        }
    } else if (slide < 0) {
        offset += LIST_SLIDE_SPEED;
        if (offset >= SLIDE_END) {
            slide = offset = 0;
            top--;
        }
    }

    const bool esc = escape_ == ListEscape::through_latch ? press_once(esc_latch, key[KEY_ESC] != 0)
                                                            : key[KEY_ESC] != 0;
    if (esc) {
        // The screen below does not take the same press as its own ESC.
        esc_latch = -1;
        return {ListResult::cancelled, index()};
    }
    // A press during a slide is used up, not kept for later: holding a key
    // acts once.
    if (press_once(*enter_latch_, confirm_keys_down(player.keys)) && !sliding()) return {ListResult::chosen, index()};

    const bool down = key[KEY_DOWN] || bound_key_down(player.keys[Action::down]);
    // The latch is tested first, so a press at the end of the list or during a slide is used up as
    // well.
    if (press_once(down_latch_, down) && count() > 0 && !sliding() && index() < last_index()) {
        play_sound(SOUND_MENU_CURSOR);
        // From top 0 and row 3, row goes back to 3 and the index stays 3 until the slide raises
        // top to 1, making it 4.
        if (++row == LIST_ROWS) {
            row = LIST_ROWS - 1;
            slide = 1;
            offset = 0;
        }
    }
    const bool up = key[KEY_UP] || bound_key_down(player.keys[Action::up]);
    if (press_once(up_latch_, up) && count() > 0 && !sliding() && index() > 0) {
        play_sound(SOUND_MENU_CURSOR);
        if (--row < 0) {
            row = 0;
            slide = -1;
            offset = 0;
        }
    }
    return {};
}

void ListWindow::step_rest()
{
    // The extra entry counts here: five entries plus one give 6, so the down arrow shows at top 1
    // (5 left) but not at top 2 (4 left).
    const int total = count() + (extra_label_.empty() ? 0 : 1);
    if (total - top > LIST_ROWS)
        scroll_arrows.show(Arrow::down);
    else
        scroll_arrows.hide(Arrow::down);
    if (top > 0)
        scroll_arrows.show(Arrow::up);
    else
        scroll_arrows.hide(Arrow::up);
    scroll_arrows.step();
    update_level_background(level);
    music_check();
}

ListChoice ListWindow::step()
{
    // Keys go first, so the arrows already reflect a slide that ended in this tick.
    const ListChoice choice = step_keys();
    step_rest();
    return choice;
}

void ListWindow::draw_entry(BITMAP *target, const std::string &first, const std::string &second, int y,
                            bool selected) const
{
    const int x = frame_x();
    if (BITMAP *frame = data_bitmap(system_data, selected ? SYS_LIST_FRAME_SELECTED : SYS_LIST_FRAME))
        draw_sprite(target, frame, x, y);
    FONT *f = data_font_or_default(SYS_FONT_MAIN);
    const int text_y = y + frame_h() / 2 - text_height(f) / 2;
    const int white = makecol(255, 255, 255);
    textprintf_ex(target, f, x + 10, text_y, white, -1, "%s", first.c_str());
    if (!second.empty()) textprintf_ex(target, font, x + 30, text_y + 38, white, -1, "%s", second.c_str());
}

void ListWindow::draw(BITMAP *target, const char *title, const char *subtitle, const ConfirmWindow *over) const
{
    clear_to_color(target, 0);
    draw_level_background(target, level);
    if (BITMAP *overlay = data_bitmap(system_data, SYS_LIST_OVERLAY)) draw_sprite(target, overlay, 0, 0);
    const int white = makecol(255, 255, 255);
    textprintf_centre_ex(target, data_font_or_default(SYS_FONT_TITLE), 320, 0, white, -1, "%s", title);
    textprintf_centre_ex(target, data_font_or_default(SYS_FONT_MAIN), 320, 50, white, -1, "%s", subtitle);

    if (count() == 0) {
        if (show_empty_) draw_entry(target, empty_label_, "", LIST_FIRST_ROW_Y, true);
    } else {
        // During a down slide the entry leaving at the top is not drawn;
        // during an up slide neither is the one arriving there.
        int i = slide > 0 ? top + 1 : top;
        int r = i - top;
        // An up slide moves the rows down, which would push the fourth below the view, so it is
        // left out.
        const int last_row = slide < 0 ? LIST_ROWS - 2 : LIST_ROWS - 1;
        int y = LIST_FIRST_ROW_Y + r * LIST_ROW_PITCH;
        for (; i < count() && r <= last_row; i++, r++, y += LIST_ROW_PITCH) {
            const ListEntry &e = entries_[i];
            // During a slide the highlight travels with the old entry, since row has not changed.
            draw_entry(target, e.first, e.second, y + offset, r == row);
        }
        // Holds when the real entries end before the fourth row; y then already points one row
        // past the last of them. With five entries the extra one appears from top 2, in row 3.
        if (!extra_label_.empty() && top > count() - LIST_ROWS)
            draw_entry(target, extra_label_, "", y + offset, count() - top == row);
    }
    if (over) over->draw(target);
    scroll_arrows.draw(target);
}
