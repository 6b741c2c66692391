// How Allegro's GUI looks in the editor: the file selectors and the text
// dialogs.
#pragma once

#include <string>

struct DIALOG;

// After every graphics mode set: the GUI colours for the colour depth in
// force, and the file selector's list drawn by readable_text_list_proc.
void set_gui_look();

// d_text_list_proc, but the highlighted row is a solid bar with the whole
// text on it. Allegro's own draws a dotted frame over the row's top and
// bottom pixel lines, which with the 8-pixel font are lines of the text.
int readable_text_list_proc(int msg, DIALOG *d, int c);

// The colours of that bar and its text.
int highlight_bar_colour();
int highlight_text_colour();

// d_edit_proc that says what it asks: the label (dp2) on the field's left,
// both on a panel, the field framed. The row's x, y and w are the field's
// one line of text, which is all d_edit_proc draws.
int labelled_edit_proc(int msg, DIALOG *d, int c);

// Space labelled_edit_proc draws around the field: the panel's margin, and
// the gap between the label and the field.
constexpr int LABEL_PANEL_MARGIN = 6;
constexpr int LABEL_GAP = 8;

// A labelled field in the 8-pixel default font: one line high, wide enough
// for its characters and the cursor, placed so that its panel's left edge
// is at left.
constexpr int LABELLED_FIELD_H = 8;
constexpr int labelled_field_w(int characters) { return (characters + 1) * 8; }
constexpr int labelled_field_x(int left, const char *label)
{
    return left + LABEL_PANEL_MARGIN + 8 * static_cast<int>(std::char_traits<char>::length(label)) + LABEL_GAP;
}
