// The properties panel: velocity and background rules, the next map choice,
// the name dialogs, and the keys held when a modal excursion ends.
#include <allegro.h>
#include <cstring>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

#include "editor/editor_button.h"
#include "editor/editor_files.h"
#include "tests/editor/editor_fixture.h"
#include "editor/editor_loop.h"
#include "editor/editor_map.h"
#include "editor/editor_modal.h"
#include "editor/editor_state.h"
#include "editor/gui_look.h"
#include "editor/map_history.h"
#include "editor/properties.h"
#include "tests/support/test_support.h"
#include "level/text_reader.h"
#include "tests/editor/text_check.h"

using namespace editor_test;

namespace {

// Clicks the real panel buttons, while `script` stands in for the user inside the file selector
// and the dialogs: `files` holds the selector's answers, `on_dialog` edits the dialog's text and
// `dialog_result` says how it closed.
class PropertiesTest : public EditorTest {
protected:
    static void click(PanelButton which) { click_panel(which); }
};

// A starting velocity, the button clicked, and the velocity expected after it.
struct VelocityCase {
    int vx, vy;
    PanelButton button;
    int want_vx, want_vy;
};

// A step on one axis sets the other to zero, so (3, 0) with Y up gives (0, 1). A step past 8 or -8
// is refused as a whole: (3, 8) with Y up stays (3, 8) and does not become (0, 8).
TEST_F(PropertiesTest, VelocityKeepsOneAxisWithinEight)
{
    const VelocityCase cases[] = {
        {0, 0, PANEL_X_VELOCITY_UP, 1, 0},     {3, 0, PANEL_Y_VELOCITY_UP, 0, 1},
        {0, 5, PANEL_X_VELOCITY_DOWN, -1, 0},  {-2, 0, PANEL_Y_VELOCITY_DOWN, 0, -1},
        {8, 0, PANEL_X_VELOCITY_UP, 8, 0},     {-8, 0, PANEL_X_VELOCITY_DOWN, -8, 0},
        {0, 8, PANEL_Y_VELOCITY_UP, 0, 8},     {0, -8, PANEL_Y_VELOCITY_DOWN, 0, -8},
        {3, 8, PANEL_Y_VELOCITY_UP, 3, 8},     // refused at the limit: the other axis stays
        {7, 0, PANEL_X_VELOCITY_UP, 8, 0},     {4, 0, PANEL_X_VELOCITY_DOWN, 3, 0},
    };
    for (const VelocityCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.vx << "," << c.vy << " button " << c.button);
        // Set directly because accepted clicks leave only one axis moving, so a start such as (3,
        // 8) could not be clicked together.
        editor_map.scroll_vx = c.vx;
        editor_map.scroll_vy = c.vy;
        click(c.button);
        EXPECT_EQ(editor_map.scroll_vx, c.want_vx);
        EXPECT_EQ(editor_map.scroll_vy, c.want_vy);
    }
}

TEST_F(PropertiesTest, BackgroundWrapsBothWays)
{
    // With background 0 alone, wrapping could not be told from standing still.
    ASSERT_GE(editor.highest_background, 1);
    const int highest = editor.highest_background;
    click(PANEL_BACKGROUND_PREVIOUS);
    EXPECT_EQ(editor_map.background, highest);
    click(PANEL_BACKGROUND_NEXT);
    EXPECT_EQ(editor_map.background, 0);
    click(PANEL_BACKGROUND_NEXT);
    EXPECT_EQ(editor_map.background, 1);
    click(PANEL_BACKGROUND_PREVIOUS);
    EXPECT_EQ(editor_map.background, 0);
}

TEST_F(PropertiesTest, PaintLayerButtonAndEndOfSet)
{
    click(PANEL_PAINT_LAYER);
    EXPECT_TRUE(editor.paint_scenery);
    click(PANEL_PAINT_LAYER);
    EXPECT_FALSE(editor.paint_scenery);

    // Starts from another name, so that "end" can only have come from the click.
    copy_text(editor_map.next_map, sizeof editor_map.next_map, "b.map");
    click(PANEL_END_OF_SET);
    EXPECT_STREQ(editor_map.next_map, "end");

    // draw_editor_frame() needs both bitmaps. They are destroyed and the pointers cleared at the
    // end, so no later test finds a freed bitmap through them.
    editor_buffer = create_bitmap(800, 600);
    editor_canvas = create_bitmap(640, 480);
    draw_editor_frame();
    EXPECT_TRUE(text_drawn_at(editor_buffer, 384, 590, "Next Map   : end"));
    // The two clicks above put the layer back to normal, and background 0 is the one shown as
    // "Stars".
    EXPECT_TRUE(text_drawn_at(editor_buffer, 225, 485, "Norm"));
    EXPECT_TRUE(text_drawn_at(editor_buffer, 349, 485, "BG:0/" + std::to_string(editor.highest_background)));
    EXPECT_TRUE(text_drawn_at(editor_buffer, 349, 495, "Stars"));
    destroy_bitmap(editor_buffer);
    destroy_bitmap(editor_canvas);
    editor_buffer = editor_canvas = nullptr;
}

TEST_F(PropertiesTest, NextMapIsTheNameTheChosenMapRecordedForItself)
{
    mox::test::ScratchDir dir;
    // The second line is the name the map recorded for itself. It differs from the file's own name
    // and from the third line, so the test can tell which of the three was taken.
    dir.write("maps/renamed.map", "Some Map\noriginal.map\nend\n");
    dir.write("maps/empty.map", "");
    copy_text(editor_map.next_map, sizeof editor_map.next_map, "before.map");

    // Each click takes the next answer, and an empty one means the selector was cancelled. All
    // three must leave the next map alone.
    script.files = {"", dir.path() + "/maps/missing.map", dir.path() + "/maps/empty.map"};
    click(PANEL_NEXT_MAP);  // cancelled
    EXPECT_STREQ(editor_map.next_map, "before.map");
    click(PANEL_NEXT_MAP);  // cannot be opened
    EXPECT_STREQ(editor_map.next_map, "before.map");
    click(PANEL_NEXT_MAP);  // records no name
    EXPECT_STREQ(editor_map.next_map, "before.map");

    script.files = {dir.path() + "/maps/renamed.map"};
    click(PANEL_NEXT_MAP);
    EXPECT_STREQ(editor_map.next_map, "original.map");
    EXPECT_EQ(script.selector_messages.back(), "Next Map?");
    EXPECT_STREQ(editor.map_file_path, (dir.path() + "/maps/renamed.map").c_str()) << "the shared path remembers it";
}

TEST_F(PropertiesTest, MapNameDialogTakesTwentyNineCharactersIntoTheName)
{
    DIALOG *d = map_name_dialog();
    EXPECT_EQ(d[0].proc, labelled_edit_proc);
    // For an edit field `d1` is the largest number of characters, D_EXIT lets Return close the
    // dialog, and an entry with a null procedure ends Allegro's dialog array.
    EXPECT_EQ(d[0].d1, 29);
    EXPECT_EQ(d[0].flags & D_EXIT, D_EXIT);
    EXPECT_EQ(d[1].proc, nullptr);

    std::string seen;
    script.on_dialog = [&seen](DIALOG *dialog) {
        // Reads the text before overwriting it, to show that the dialog opens with the current
        // name.
        seen = static_cast<char *>(dialog[0].dp);
        EXPECT_EQ(dialog[0].bg, makecol(255, 255, 255));
        // The edit procedure may store up to four bytes for each of the 29
        // characters: the buffer must hold them.
        std::string wide;
        // 29 characters of 4 bytes make 116 bytes, and the copy below adds the closing zero: 117
        // in all.
        for (int i = 0; i < 29; i++) wide += "\xF0\x9F\x98\x80";
        std::memcpy(dialog[0].dp, wide.c_str(), wide.size() + 1);
    };
    click(PANEL_MAP_NAME);
    EXPECT_EQ(script.dialogs, 1);
    EXPECT_EQ(seen, "Enter Map Name");
    // Cut to the 31-byte field on a character boundary: seven 4-byte characters.
    EXPECT_EQ(std::strlen(editor_map.name), 28u);

    // 29 one-byte characters, the longest name of this kind that can be typed, which fits without
    // being cut.
    script.on_dialog = [](DIALOG *dialog) { std::strcpy(static_cast<char *>(dialog[0].dp), "The Twenty-Nine Letter Caves!"); };
    click(PANEL_MAP_NAME);
    EXPECT_STREQ(editor_map.name, "The Twenty-Nine Letter Caves!");
}

TEST_F(PropertiesTest, CancelledOrUnchangedNamesStayByteForByte)
{
    // Bytes that are not UTF-8, as a map written elsewhere may hold.
    const std::string latin1 = "Caf\xe9 \xff\xfe\x80 end";
    copy_text(editor_map.name, sizeof editor_map.name, latin1.c_str());
    // The returned function keeps only the pointer, so the text must outlive it, as string
    // literals do.
    auto type = [](const char *text) {
        return [text](DIALOG *d) { std::strcpy(static_cast<char *>(d[0].dp), text); };
    };

    script.on_dialog = type("Typed");
    script.dialog_result = DIALOG_CANCELLED;
    click(PANEL_MAP_NAME);
    EXPECT_EQ(std::string(editor_map.name), latin1) << "Escape after typing";
    // With no edit scripted, the dialog closes by Return with its text as it was. The name must
    // then not be written back, since its bytes are not valid UTF-8 and might not come through
    // unchanged.
    script.on_dialog = nullptr;
    script.dialog_result = 0;
    click(PANEL_MAP_NAME);
    EXPECT_EQ(std::string(editor_map.name), latin1) << "Return without a change";
    script.on_dialog = type("Typed");
    click(PANEL_MAP_NAME);
    EXPECT_STREQ(editor_map.name, "Typed");

    // The level set name dialog: Escape keeps the name used before.
    script.on_dialog = type("Other Set");
    script.dialog_result = DIALOG_CANCELLED;
    edit_level_set_name();
    EXPECT_STREQ(editor.level_set_name, "Level Set Name");
    script.dialog_result = 0;
    edit_level_set_name();
    EXPECT_STREQ(editor.level_set_name, "Other Set");
}

// Tries every key with every way out of the editing loop. A key that went down during the
// excursion and is still held must not act on return, or the Escape that cancels a selector would
// also open the quit window.
TEST_F(PropertiesTest, KeysDownWhenAnExcursionEndsActOnlyAfterARelease)
{
    mox::test::ScratchDir dir;
    struct Excursion {
        const char *what;
        PanelButton button;
        std::deque<std::string> files;
    };
    const Excursion excursions[] = {
        {"cancelled save", PANEL_SAVE, {""}},
        {"failed save message", PANEL_SAVE, {dir.path() + "/no such folder/x.map"}},
        {"cancelled load", PANEL_LOAD, {""}},
        {"cancelled next map", PANEL_NEXT_MAP, {""}},
        {"cancelled compile", PANEL_COMPILE, {""}},
        {"compile report", PANEL_COMPILE, {dir.path() + "/gone.map"}},
        {"map name dialog", PANEL_MAP_NAME, {}},
    };
    // Each key and what it does once it acts.
    struct Key {
        // `acted` reads the state the key changes, so the loop below has to put that state back
        // before each round.
        int scancode;
        std::function<bool()> acted;
    };
    const Key keys[] = {
        {KEY_ESC, [] { return editor.confirm_open; }},
        {KEY_R, [] { return editor_map.solid[3][3] == CELL_EMPTY; }},
        {KEY_F, [] { return !script.modes.empty(); }},
        {KEY_Z, [] { return !editor.solid_visible; }},
        {KEY_X, [] { return !editor.scenery_visible; }},
        {KEY_L, [] { return editor.paint_scenery; }},
        {KEY_G, [] { return editor.grid_shown; }},
        {KEY_B, [] { return editor.labels_shown; }},
    };
    for (const Excursion &e : excursions)
        for (const Key &k : keys) {
            SCOPED_TRACE(testing::Message() << e.what << ", scancode " << k.scancode);
            editor.confirm_open = editor.paint_scenery = editor.grid_shown = editor.labels_shown = false;
            editor.mode_id = MODE_WINDOWED;
            editor_map.solid[3][3] = 1;
            // Must follow the write to the cell above, which could otherwise count as an unsaved
            // change.
            reset_map_history();  // loading asks nothing
            // A new script also empties the lists of modes and selector messages and the dialog
            // count, which the checks below read.
            script = ModalScript();
            script.files = e.files;
            script.keys_inside = {k.scancode};
            click(e.button);
            tick(2);
            // Shows that the click did open a selector or a dialog; without one the key would not
            // have been pressed inside it.
            EXPECT_GE(script.selector_messages.size() + script.dialogs, 1u);
            EXPECT_FALSE(k.acted()) << "while still held";
            // The release needs a tick of its own, or the editor would see one long press.
            key[k.scancode] = 0;
            tick();
            key[k.scancode] = 1;
            tick();
            EXPECT_TRUE(k.acted()) << "a new press acts";
            // Leaves the key up for the next round; for Z and X this also shows the hidden layer
            // again.
            key[k.scancode] = 0;
            tick();
        }
}

} // namespace
