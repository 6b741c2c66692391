// The yes/no window: what it says about unsaved changes, and the question
// it asks before another map is loaded over them.
#include <allegro.h>
#include <gtest/gtest.h>

#include "editor/editor_map.h"
#include "editor/editor_state.h"
#include "editor/map_history.h"
#include "editor/properties.h"
#include "editor/quit_window.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "tests/editor/editor_fixture.h"
#include "tests/editor/text_check.h"
#include "tests/support/test_support.h"

using namespace editor_test;
using mox::test::ScratchDir;

namespace {

class QuitWindowTest : public EditorTest {
protected:
    static void make_a_change()
    {
        editor.tool = TOOL_STANDING_BLOCK;
        click_cell(4, 4);
        ASSERT_TRUE(map_has_unsaved_changes());
    }

    static void press(int scancode)
    {
        key[scancode] = 1;
        tick();
        key[scancode] = 0;
        tick();
    }
};

// The window's band between its question and its buttons, on an 800x600
// screen, holds exactly this text in the default font (or nothing).
bool note_band_shows(BITMAP *screen_buffer, const char *note)
{
    constexpr int WINDOW_X = 250, WINDOW_Y = 250, NOTE_Y = 36;
    BITMAP *reference = create_bitmap(300, text_height(font));
    clear_to_color(reference, makecol(141, 147, 197));
    if (note) textprintf_centre_ex(reference, font, 150, 0, makecol(32, 24, 80), -1, "%s", note);
    bool same = true;
    for (int y = 0; y < reference->h && same; y++)
        for (int x = 0; x < reference->w && same; x++)
            same = getpixel(reference, x, y) == getpixel(screen_buffer, WINDOW_X + x, WINDOW_Y + NOTE_Y + y);
    destroy_bitmap(reference);
    return same;
}

TEST_F(QuitWindowTest, SaysSoWhenTheMapHasUnsavedChanges)
{
    BITMAP *buffer = create_bitmap(800, 600);
    const char *note = "The map has unsaved changes.";
    struct Case {
        const char *what;
        bool change;
        const char *note;
    };
    for (Case c : {Case{"fresh map", false, nullptr}, Case{"changed", true, note}, Case{"undone", false, nullptr}}) {
        SCOPED_TRACE(c.what);
        if (c.change) make_a_change();
        if (!c.change && undo_steps() > 0) undo_map_change();
        press(KEY_ESC);
        ASSERT_TRUE(editor.confirm_open);
        const ConfirmText text = confirm_text();
        EXPECT_STREQ(text.question, "Are You Sure?");
        EXPECT_STREQ(text.note, c.note);
        clear_to_color(buffer, 0);
        draw_quit_window(buffer);
        EXPECT_TRUE(note_band_shows(buffer, c.note));
        // The panel's status line says it too.
        draw_properties_panel(buffer);
        EXPECT_EQ(text_drawn_at(buffer, 384, 569, "Unsaved changes"), c.note != nullptr);
        press(KEY_ENTER);  // "No"
        ASSERT_FALSE(editor.confirm_open);
    }
    destroy_bitmap(buffer);
}

TEST_F(QuitWindowTest, LoadingAsksFirstOnlyWhenTheMapHasUnsavedChanges)
{
    ScratchDir dir;
    dir.write("other.map", "Other\nother.map\nend\n0\n0\n19\n14\n0\n0\n0\n");

    // Nothing unsaved: the selector opens at once.
    script.files = {""};
    click_panel(PANEL_LOAD);
    EXPECT_FALSE(editor.confirm_open);
    EXPECT_EQ(script.selector_messages, std::vector<std::string>{"Load?"});

    make_a_change();
    editor.confirm_choice = 1;  // the quit window's choice is its own
    script = ModalScript();
    click_panel(PANEL_LOAD);
    ASSERT_TRUE(editor.confirm_open);
    EXPECT_TRUE(script.selector_messages.empty());
    EXPECT_STREQ(confirm_text().question, "Load Another Map?");
    EXPECT_STREQ(confirm_text().note, "The map has unsaved changes.");
    EXPECT_EQ(editor.load_choice, 0) << "opens on No";

    // Enter on "No", and Escape: the map stays, the selector never opens,
    // and the Escape does not go on to open the quit window.
    press(KEY_ENTER);
    EXPECT_FALSE(editor.confirm_open);
    click_panel(PANEL_LOAD);
    key[KEY_ESC] = 1;
    tick(3);
    EXPECT_FALSE(editor.confirm_open);
    key[KEY_ESC] = 0;
    tick();
    EXPECT_TRUE(script.selector_messages.empty());
    EXPECT_EQ(editor_map.solid[4][4], CELL_STANDING_BLOCK);

    // "Yes", then the selector cancelled: still the same map, still unsaved.
    script.files = {""};
    click_panel(PANEL_LOAD);
    press(KEY_RIGHT);
    key[KEY_ENTER] = 1;
    tick();
    EXPECT_EQ(key[KEY_ENTER], 0) << "Return was let go before the selector opened";
    EXPECT_EQ(script.selector_messages.size(), 1u);
    EXPECT_TRUE(map_has_unsaved_changes());

    // "Yes" by mouse: the button goes up first, then the chosen map loads.
    script.files = {dir.path() + "/other.map"};
    click_panel(PANEL_LOAD);
    ASSERT_TRUE(editor.confirm_open);
    pointer(300, 320, 1);
    tick();
    EXPECT_EQ(script.button_waits, 1);
    EXPECT_FALSE(editor.confirm_open);
    EXPECT_STREQ(editor_map.name, "Other");
    EXPECT_FALSE(map_has_unsaved_changes());
    EXPECT_EQ(editor.confirm_choice, 1);
}

} // namespace
