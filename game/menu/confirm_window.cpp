/*
 * Runs and paints a small question window over another screen. The owner opens it, calls step once
 * per tick and acts on the first answer other than none; step changes the choice, the latches and
 * the open flag, and draw only reads state. A notice gets no answer from step, so its owner has to
 * close it. A missing bitmap is left out, and a missing font gives way to Allegro's built-in one.
 */
#include "game/menu/confirm_window.h"

#include <allegro.h>

#include "game/core/game_state.h"
#include "game/player/player.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "level/fatal.h"
#include "level/key_latch.h"

namespace {

// The window keeps just a pointer to such an array, so it must outlive the window, and the line
// count passed beside it must match.
const char *const ARE_YOU_SURE[] = {"Are You Sure?"};
const char *const GAME_WILL_BE_LOST[] = {"The current game in", "progress will be lost!", "Are you sure?"};
const char *const SET_DOES_NOT_EXIST[] = {"Set Does Not Exist"};

FONT *window_font()
{
    FONT *f = data_font(system_data, SYS_FONT_MAIN);
    return f ? f : font;
}

int width_of(int object)
{
    const BITMAP *b = data_bitmap(system_data, object);
    return b ? b->w : 0;
}

int height_of(int object)
{
    const BITMAP *b = data_bitmap(system_data, object);
    return b ? b->h : 0;
}

// Copies the piece opaquely, while the corners go through draw_sprite, which leaves out
// mask-coloured pixels.
void stretch_piece(BITMAP *target, int object, int x, int y, int w, int h)
{
    if (BITMAP *piece = data_bitmap(system_data, object))
        stretch_blit(piece, target, 0, 0, piece->w, piece->h, x, y, w, h);
}

void corner(BITMAP *target, int object, int x, int y)
{
    if (BITMAP *piece = data_bitmap(system_data, object)) draw_sprite(target, piece, x, y);
}

void button(BITMAP *target, int x, int y, bool selected, const char *label)
{
    BITMAP *face = data_bitmap(system_data, selected ? SYS_BUTTON_SELECTED : SYS_BUTTON);
    if (face) draw_sprite(target, face, x, y);
    FONT *f = window_font();
    // Both faces are measured by the selected one, so the label does not shift when the selection
    // changes.
    const int bw = width_of(SYS_BUTTON_SELECTED), bh = height_of(SYS_BUTTON_SELECTED);
    textprintf_ex(target, f, x + bw / 2 - text_length(f, label) / 2, y + bh / 2 - text_height(f) / 2,
                  makecol(255, 255, 255), -1, "%s", label);
}

} // namespace

ConfirmWindow::ConfirmWindow(int w, int h, const char *const *lines, int line_count, int button_offset,
                             int *enter_latch)
    : w_(w), h_(h), lines_(lines), line_count_(line_count), button_offset_(button_offset), enter_latch_(enter_latch)
{
}

ConfirmWindow ConfirmWindow::are_you_sure(int *enter_latch) { return {300, 100, ARE_YOU_SURE, 1, 0, enter_latch}; }

ConfirmWindow ConfirmWindow::game_will_be_lost() { return {400, 200, GAME_WILL_BE_LOST, 3, 50, &confirm_latch}; }

ConfirmWindow ConfirmWindow::set_does_not_exist()
{
    // The null latch is never dereferenced: step returns early for a notice.
    ConfirmWindow notice(350, 100, SET_DOES_NOT_EXIST, 1, 0, nullptr);
    notice.notice_ = true;
    return notice;
}

void ConfirmWindow::reset()
{
    open_ = false;
    yes_ = 0;
    left_latch_ = right_latch_ = 0;
}

ConfirmAnswer ConfirmWindow::step()
{
    if (!open_ || notice_) return ConfirmAnswer::none;
    // Either arrow flips the choice, so both pressed in one tick cancel out.
    if (press_once(left_latch_, key[KEY_LEFT] != 0)) yes_ = !yes_;
    if (press_once(right_latch_, key[KEY_RIGHT] != 0)) yes_ = !yes_;
    // Read after the arrows, so a toggle in the same tick counts. The latch belongs to the owner
    // and is shared with its list, which keeps one press from both choosing an entry and answering
    // here.
    if (!press_once(*enter_latch_, confirm_keys_down(player.keys))) return ConfirmAnswer::none;
    open_ = false;
    return yes_ ? ConfirmAnswer::yes : ConfirmAnswer::no;
}

void ConfirmWindow::draw(BITMAP *target) const
{
    const int wx = 320 - w_ / 2, wy = 240 - h_ / 2;
    BITMAP *face = create_bitmap(w_, h_);
    if (!face) fatal_error("Could not create confirmation\nwindow bitmap!");
    clear_to_color(face, makecol(141, 147, 197));
    FONT *f = window_font();
    const int th = text_height(f);
    // With a text height of 20 the lines start at 5, 25 and 50. The loop's limit of 3 is the size
    // of this table.
    const int line_y[] = {5, th + 5, 2 * th + 10};
    for (int i = 0; i < line_count_ && i < 3; i++)
        textprintf_ex(face, f, w_ / 2 - text_length(f, lines_[i]) / 2, line_y[i], makecol(255, 255, 255), -1, "%s",
                      lines_[i]);

    // The frame lies outside the w_ by h_ box: a 400x200 window has its face at (120, 140) and its
    // left edge ends at x 120.
    const int ew = width_of(SYS_FRAME_LEFT), eh = height_of(SYS_FRAME_TOP);
    stretch_piece(target, SYS_FRAME_LEFT, wx - ew, wy, ew, h_);
    stretch_piece(target, SYS_FRAME_RIGHT, wx + w_, wy, width_of(SYS_FRAME_RIGHT), h_);
    stretch_piece(target, SYS_FRAME_TOP, wx, wy - eh, w_, eh);
    stretch_piece(target, SYS_FRAME_BOTTOM, wx, wy + h_, w_, height_of(SYS_FRAME_BOTTOM));
    corner(target, SYS_FRAME_TOP_LEFT, wx - width_of(SYS_FRAME_TOP_LEFT), wy - height_of(SYS_FRAME_TOP_LEFT));
    corner(target, SYS_FRAME_BOTTOM_LEFT, wx - width_of(SYS_FRAME_BOTTOM_LEFT), wy + h_);
    corner(target, SYS_FRAME_TOP_RIGHT, wx + w_, wy - height_of(SYS_FRAME_TOP_RIGHT));
    corner(target, SYS_FRAME_BOTTOM_RIGHT, wx + w_, wy + h_);
    blit(face, target, 0, 0, wx, wy, w_, h_);
    destroy_bitmap(face);

    const int bw = width_of(SYS_BUTTON_SELECTED);
    const int by = 240 + button_offset_;
    if (notice_) {
        button(target, 320 - bw / 2, by, true, "Ok");
        return;
    }
    // Button centres lie a quarter of the width from the middle: 245 and 395 for a width of 300.
    button(target, 320 - w_ / 4 - bw / 2, by, yes_ != 0, "Yes");
    button(target, 320 + w_ / 4 - bw / 2, by, yes_ == 0, "No");
}
