// Allegro's GUI in the editor: the file list's highlighted row can be read,
// and the name dialogs say what they ask.
#include <algorithm>
#include <allegro.h>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

#include "editor/editor_files.h"
#include "editor/gui_look.h"
#include "editor/properties.h"
#include "tests/editor/editor_fixture.h"

using namespace editor_test;

namespace {

const char *list_item(int index, int *size)
{
    static char text[32];
    if (index < 0) {
        *size = 12;
        return nullptr;
    }
    std::snprintf(text, sizeof text, "level%02d.map", index);
    return text;
}

// Draws a GUI object into a fresh bitmap, as do_dialog would on the screen.
BITMAP *draw_object(DIALOG &d, int w, int h)
{
    BITMAP *target = create_bitmap(w, h);
    clear_to_color(target, makecol(255, 0, 255));
    gui_set_screen(target);
    d.proc(MSG_DRAW, &d, 0);
    gui_set_screen(nullptr);
    return target;
}

// Every pixel of the font's line at (x, y) is what text drawn there in ink on
// paper gives: nothing of the text lost, nothing drawn over it.
bool line_reads(BITMAP *target, int x, int y, int w, const std::string &text, int ink, int paper)
{
    BITMAP *reference = create_bitmap(w, text_height(font));
    clear_to_color(reference, paper);
    textout_ex(reference, font, text.c_str(), 0, 0, ink, -1);
    bool same = true;
    for (int j = 0; j < reference->h && same; j++)
        for (int i = 0; i < reference->w && same; i++) same = getpixel(reference, i, j) == getpixel(target, x + i, y + j);
    destroy_bitmap(reference);
    return same;
}

TEST_F(EditorTest, FileListHighlightsItsRowWithTheWholeTextOnABar)
{
    set_gui_look();
    EXPECT_EQ(gui_text_list_proc, readable_text_list_proc) << "the file selector's list";
    struct Case {
        const char *what;
        int h, selected, first_shown, text_w;
    };
    // 12 items: all fit in 100 pixels; 60 pixels need the scroll bar, which
    // leaves the rows narrower.
    for (Case c : {Case{"all shown", 100, 3, 0, 200 - 3 - 2 - 8}, Case{"scrolled", 60, 7, 4, 200 - 15 - 2 - 8}}) {
        SCOPED_TRACE(c.what);
        DIALOG list = {readable_text_list_proc, 10, 10, 200, c.h, gui_fg_color, gui_bg_color, 0, D_GOTFOCUS,
                       c.selected, c.first_shown, reinterpret_cast<void *>(list_item), nullptr, nullptr};
        BITMAP *drawn = draw_object(list, 240, 120);
        const int row_y = 10 + 2 + (c.selected - c.first_shown) * text_height(font);
        int size;
        list_item(-1, &size);
        const std::string name = list_item(c.selected, &size);
        EXPECT_TRUE(line_reads(drawn, 10 + 2 + 8, row_y, c.text_w, name, highlight_text_colour(), highlight_bar_colour()));
        // The rows around it are as Allegro draws them.
        EXPECT_TRUE(line_reads(drawn, 20, row_y - text_height(font), c.text_w,
                               list_item(c.selected - 1, &size), gui_fg_color, gui_bg_color));
        destroy_bitmap(drawn);
    }
}

TEST_F(EditorTest, NameDialogsSayWhatTheyAsk)
{
    struct Case {
        DIALOG *dialog;
        const char *label;
        int left, top, right, bottom;  // where the dialog may draw
    };
    // The map name's panel lies on the canvas; the level set name's under the
    // compiler's " Name your level set " line (rows 20..27).
    for (Case c : {Case{map_name_dialog(), "Map name:", 160, 0, 799, 479},
                   Case{level_set_name_dialog(), "Level set name:", 0, 28, 799, 599}}) {
        SCOPED_TRACE(c.label);
        DIALOG field = c.dialog[0];
        field.bg = makecol(255, 255, 255);
        ustrzcpy(static_cast<char *>(field.dp), 32, "Typed");
        field.d2 = 5;  // the cursor after the text
        const int paper = makecol(255, 0, 255);
        BITMAP *drawn = draw_object(field, 800, 600);
        const int label_x = field.x - LABEL_GAP - text_length(font, c.label);
        EXPECT_TRUE(line_reads(drawn, label_x, field.y, text_length(font, c.label), c.label, makecol(255, 255, 255),
                               makecol(48, 40, 96)));
        EXPECT_TRUE(line_reads(drawn, field.x, field.y, text_length(font, "Typed"), "Typed", 0, field.bg));
        int drawn_left = 800, drawn_top = 600, drawn_right = -1, drawn_bottom = -1;
        for (int y = 0; y < 600; y++)
            for (int x = 0; x < 800; x++)
                if (getpixel(drawn, x, y) != paper) {
                    drawn_left = std::min(drawn_left, x);
                    drawn_right = std::max(drawn_right, x);
                    drawn_top = std::min(drawn_top, y);
                    drawn_bottom = std::max(drawn_bottom, y);
                }
        EXPECT_GE(drawn_left, c.left);
        EXPECT_GE(drawn_top, c.top);
        EXPECT_LE(drawn_right, c.right);
        EXPECT_LE(drawn_bottom, c.bottom);
        destroy_bitmap(drawn);
    }
}

} // namespace
