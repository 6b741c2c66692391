/*
 * Wraps two of Allegro's dialog procedures to change how they draw. Both hand every message on to
 * Allegro: the list paints its highlighted row over the finished drawing, while the edit field
 * gets its panel and label beforehand.
 */
#include "editor/gui_look.h"

#include <allegro.h>

namespace {

using ListItems = const char *(*)(int index, int *size);

// The layout d_text_list_proc draws and takes clicks by: rows of the font's
// height from 2 pixels inside the frame, the text 8 pixels in, and a scroll
// bar down the right when the rows do not all fit.
constexpr int LIST_INSET = 2;
constexpr int TEXT_INDENT = 8;
constexpr int FRAME_RIGHT = 3;
constexpr int FRAME_RIGHT_WITH_BAR = 15;

void redraw_highlighted_row(DIALOG *d)
{
    if (!d->dp) return;
    const ListItems items = reinterpret_cast<ListItems>(d->dp);
    int size = 0;
    // Index -1 asks the callback for the number of items, returned through size, instead of a
    // text.
    items(-1, &size);
    const int th = text_height(font);
    const int rows = (d->h - 2 * LIST_INSET) / th;
    // d1 is the selected item and d2 the first visible one: 12 and 10 put the bar on row 2. An
    // empty list or a selection scrolled out of view gets no bar.
    const int row = d->d1 - d->d2;
    if (d->d1 < 0 || d->d1 >= size || row < 0 || row >= rows) return;
    const char *text = items(d->d1, nullptr);

    BITMAP *target = gui_get_screen();
    const int left = d->x + LIST_INSET;
    const int right = d->x + d->w - (size > rows ? FRAME_RIGHT_WITH_BAR : FRAME_RIGHT);
    const int top = d->y + LIST_INSET + row * th;
    int cl, ct, cr, cb;
    get_clip_rect(target, &cl, &ct, &cr, &cb);
    // Keeps a long text off the frame and the scroll bar; the target's previous clip is put back
    // at the end.
    set_clip_rect(target, left, top, right, top + th - 1);
    rectfill(target, left, top, right, top + th - 1, highlight_bar_colour());
    if (text) textout_ex(target, font, text, left + TEXT_INDENT, top, highlight_text_colour(), -1);
    set_clip_rect(target, cl, ct, cr, cb);
}

void draw_label_and_frame(const DIALOG *d)
{
    BITMAP *target = gui_get_screen();
    const char *label = static_cast<const char *>(d->dp2);
    const int th = text_height(font);
    // Worked out leftwards from the field: with an 8-pixel font, 9 characters start the label 80
    // pixels left of d->x and the panel 86.
    const int label_x = d->x - LABEL_GAP - text_length(font, label);
    const int left = label_x - LABEL_PANEL_MARGIN;
    const int top = d->y - LABEL_PANEL_MARGIN;
    const int right = d->x + d->w - 1 + LABEL_PANEL_MARGIN;
    const int bottom = d->y + th - 1 + LABEL_PANEL_MARGIN;
    rectfill(target, left, top, right, bottom, makecol(48, 40, 96));
    rect(target, left, top, right, bottom, makecol(141, 147, 197));
    textout_ex(target, font, label, label_x, d->y, makecol(255, 255, 255), -1);
    // A white margin round the field's line, and a frame.
    rectfill(target, d->x - 2, d->y - 2, d->x + d->w + 1, d->y + th + 1, d->bg);
    rect(target, d->x - 3, d->y - 3, d->x + d->w + 2, d->y + th + 2, makecol(0, 0, 0));
}

} // namespace

void set_gui_look()
{
    gui_fg_color = makecol(0, 0, 0);
    gui_mg_color = makecol(128, 128, 128);
    gui_bg_color = makecol(255, 255, 255);
    gui_text_list_proc = readable_text_list_proc;
}

int highlight_bar_colour() { return makecol(0, 48, 160); }
int highlight_text_colour() { return makecol(255, 255, 255); }

int readable_text_list_proc(int msg, DIALOG *d, int c)
{
    const int result = d_text_list_proc(msg, d, c);
    if (msg == MSG_DRAW) redraw_highlighted_row(d);
    return result;
}

int labelled_edit_proc(int msg, DIALOG *d, int c)
{
    // The panel's fill covers the field's own line, so it must go down before d_edit_proc draws
    // the text.
    if (msg == MSG_DRAW && d->dp2) draw_label_and_frame(d);
    return d_edit_proc(msg, d, c);
}
