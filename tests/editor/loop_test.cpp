// One logic step: global keys, the quit window, and the frame's status lines.
#include <allegro.h>
#include <gtest/gtest.h>

#include "editor/canvas.h"
#include "tests/editor/editor_fixture.h"
#include "editor/editor_loop.h"
#include "editor/editor_map.h"
#include "editor/editor_settings.h"
#include "editor/editor_shutdown.h"
#include "editor/editor_state.h"
#include "editor/quit_window.h"
#include "tests/support/test_support.h"
#include "level/text_reader.h"
#include "tests/editor/text_check.h"

using namespace editor_test;

namespace {

class LoopTest : public EditorTest {
protected:
    static void press(int scancode, int ticks = 1)
    {
        key[scancode] = 1;
        tick(ticks);
        key[scancode] = 0;
        tick();
    }
};

TEST_F(LoopTest, RClearsTheMapButKeepsCurrentAndNextMap)
{
    copy_text(editor_map.name, sizeof editor_map.name, "Named");
    copy_text(editor_map.file_name, sizeof editor_map.file_name, "here.map");
    copy_text(editor_map.next_map, sizeof editor_map.next_map, "there.map");
    editor_map.solid[3][3] = 2;
    editor_map.scenery[4][4] = 1;
    editor_map.start_x = 5;
    editor_map.exit_x = 6;
    editor_map.background = 3;
    editor_map.scroll_vx = 4;
    editor_map.teleports = {{1, 1, 2, 2}};
    press(KEY_R);
    EXPECT_STREQ(editor_map.name, "Enter Map Name");
    EXPECT_STREQ(editor_map.file_name, "here.map");
    EXPECT_STREQ(editor_map.next_map, "there.map");
    EXPECT_EQ(editor_map.solid[3][3], CELL_EMPTY);
    EXPECT_EQ(editor_map.scenery[4][4], CELL_EMPTY);
    EXPECT_EQ(editor_map.start_x, 0);
    EXPECT_EQ(editor_map.exit_x, MAP_W - 1);
    EXPECT_EQ(editor_map.exit_y, MAP_H - 1);
    EXPECT_EQ(editor_map.background, 0);
    EXPECT_EQ(editor_map.scroll_vx, 0);
    EXPECT_TRUE(editor_map.teleports.empty());
}

TEST_F(LoopTest, LatchedKeysActOncePerPress)
{
    press(KEY_L, 5);
    EXPECT_TRUE(editor.paint_scenery);
    press(KEY_G, 5);
    EXPECT_TRUE(editor.grid_shown);
    press(KEY_B, 5);
    EXPECT_TRUE(editor.labels_shown);
    press(KEY_L);
    press(KEY_G);
    press(KEY_B);
    EXPECT_FALSE(editor.paint_scenery);
    EXPECT_FALSE(editor.grid_shown);
    EXPECT_FALSE(editor.labels_shown);

    // R held while painting clears only once.
    key[KEY_R] = 1;
    tick();
    editor_map.solid[2][2] = 1;
    tick(3);
    key[KEY_R] = 0;
    EXPECT_EQ(editor_map.solid[2][2], 1);
}

TEST_F(LoopTest, FSwitchesBetweenFullScreenAndWindow)
{
    press(KEY_F, 4);
    EXPECT_EQ(editor.mode_id, MODE_FULLSCREEN);
    EXPECT_EQ(editor.stored_mode_id, MODE_FULLSCREEN) << "a mode chosen by F is kept";
    press(KEY_F);
    EXPECT_EQ(editor.mode_id, MODE_WINDOWED);
    EXPECT_EQ(script.modes, (std::vector<int>{MODE_FULLSCREEN, MODE_WINDOWED}));
}

TEST_F(LoopTest, HeldZAndXHideTheLayersAndSayWhich)
{
    editor_buffer = create_bitmap(800, 600);
    editor_canvas = create_bitmap(640, 480);
    editor_map.solid[1][1] = 0;
    editor_map.scenery[2][2] = 0;
    auto cell_is_canvas_colour = [](int cx, int cy) {
        return getpixel(editor_buffer, CANVAS_X + cx * TILE_SIZE + 16, cy * TILE_SIZE + 16) == makecol(255, 100, 100);
    };
    struct Case {
        bool z, x;
        const char *text;
    };
    for (Case c : {Case{true, true, "Hidden Layer: BOTH"}, Case{true, false, "Hidden Layer: BLOCK"},
                   Case{false, true, "Hidden Layer: TRANS"}, Case{false, false, nullptr}}) {
        key[KEY_Z] = c.z;
        key[KEY_X] = c.x;
        tick();
        draw_editor_frame();
        SCOPED_TRACE(c.text ? c.text : "none");
        if (c.text) {
            EXPECT_TRUE(text_drawn_at(editor_buffer, 160, 470, c.text));
        }
        EXPECT_EQ(cell_is_canvas_colour(1, 1), c.z);
        EXPECT_EQ(cell_is_canvas_colour(2, 2), c.x);
    }
    EXPECT_FALSE(text_drawn_at(editor_buffer, 160, 470, "Hidden Layer: BOTH"));
    destroy_bitmap(editor_buffer);
    destroy_bitmap(editor_canvas);
    editor_buffer = editor_canvas = nullptr;
}

TEST_F(LoopTest, QuitWindowKeepsItsChoiceAndNoReturnsToEditing)
{
    press(KEY_ESC);
    ASSERT_TRUE(editor.confirm_open);
    EXPECT_EQ(editor.confirm_choice, 0);
    press(KEY_ESC);
    EXPECT_TRUE(editor.confirm_open) << "Escape does nothing while it is open";
    press(KEY_RIGHT);
    EXPECT_EQ(editor.confirm_choice, 1);
    press(KEY_LEFT);
    press(KEY_LEFT);
    EXPECT_EQ(editor.confirm_choice, 1);

    // "No" by mouse closes it and waits, within the same step, for the
    // button to go up, so the press does not paint the canvas below.
    // R going down meanwhile does not clear the map until pressed anew.
    editor.tool = TOOL_STANDING_BLOCK;
    editor_map.solid[1][1] = 1;
    script.keys_inside = {KEY_R};
    pointer(450, 320, 1);
    tick();
    EXPECT_FALSE(editor.confirm_open);
    EXPECT_EQ(script.button_waits, 1);
    EXPECT_EQ(mouse_b, 0);
    tick(2);
    EXPECT_EQ(editor_map.solid[(450 - CANVAS_X) / TILE_SIZE][320 / TILE_SIZE], CELL_EMPTY);
    EXPECT_EQ(editor_map.solid[1][1], 1);
    script.keys_inside = {};
    key[KEY_R] = 0;
    tick();

    press(KEY_ESC);
    EXPECT_TRUE(editor.confirm_open);
    EXPECT_EQ(editor.confirm_choice, 1) << "the choice survives closing";
    press(KEY_LEFT);
    press(KEY_ENTER);
    EXPECT_FALSE(editor.confirm_open);

    // Enter closing with "No" and a press on "No" in the same tick: the
    // mouse is still looked at.
    press(KEY_ESC);
    ASSERT_TRUE(editor.confirm_open);
    key[KEY_ENTER] = 1;
    pointer(450, 320, 1);
    tick();
    key[KEY_ENTER] = 0;
    EXPECT_FALSE(editor.confirm_open);
    EXPECT_EQ(script.button_waits, 2);
}

TEST_F(LoopTest, YesQuitsWithStatusZeroAndWritesTheSettings)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    mox::test::ScratchDir dir;
    editor.mode_id = editor.stored_mode_id = MODE_FULLSCREEN;
    press(KEY_ESC);
    press(KEY_RIGHT);
    key[KEY_ENTER] = 1;
    EXPECT_EXIT(tick(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(dir.read(EDITOR_SETTINGS_FILE), "1");

    // A mode set for one run (--fullscreen) is not what the file keeps.
    std::remove(EDITOR_SETTINGS_FILE);
    key[KEY_ENTER] = 0;
    editor.mode_id = MODE_FULLSCREEN;
    editor.stored_mode_id = MODE_WINDOWED;
    pointer(300, 320, 1);  // on "Yes"
    EXPECT_EXIT(tick(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(dir.read(EDITOR_SETTINGS_FILE), "2");
    editor.mode_id = MODE_WINDOWED;

    // Enter closes with "No" chosen, and the press on "Yes" in the same tick
    // still quits.
    std::remove(EDITOR_SETTINGS_FILE);
    pointer(140, 10);
    key[KEY_LEFT] = 1;
    tick();
    key[KEY_LEFT] = 0;
    tick();
    ASSERT_TRUE(editor.confirm_open);
    ASSERT_EQ(editor.confirm_choice, 0);
    key[KEY_ENTER] = 1;
    pointer(300, 320, 1);
    EXPECT_EXIT(tick(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(dir.read(EDITOR_SETTINGS_FILE), "2");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
}

TEST_F(LoopTest, CloseButtonOpensTheQuitWindowAsEscapeDoes)
{
    on_close_button();
    tick();
    ASSERT_TRUE(editor.confirm_open);
    // Pressed again while the window is open, it does nothing, as ESC.
    on_close_button();
    press(KEY_ENTER);  // "No"
    ASSERT_FALSE(editor.confirm_open);
    tick(3);
    EXPECT_FALSE(editor.confirm_open);

    // While a teleport waits for its destination nothing else runs; the
    // request is kept for the step after the wait.
    editor.tool = TOOL_TELEPORT;
    click_cell(3, 3);
    ASSERT_TRUE(editor.waiting_for_teleport_exit);
    on_close_button();
    tick(2);
    EXPECT_FALSE(editor.confirm_open);
    click_cell(5, 5, 2);
    EXPECT_FALSE(editor.waiting_for_teleport_exit);
    EXPECT_TRUE(editor.confirm_open);

    GTEST_FLAG_SET(death_test_style, "fast");
    mox::test::ScratchDir dir;
    press(KEY_RIGHT);
    key[KEY_ENTER] = 1;
    EXPECT_EXIT(tick(), testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
}

TEST_F(LoopTest, FailedModeSwitchGoesBackToTheModeThatWorked)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    struct Case {
        int from, to;
        const char *said;
    };
    for (Case c : {Case{MODE_WINDOWED, MODE_FULLSCREEN, "Could not switch to full screen!"},
                   Case{MODE_FULLSCREEN, MODE_WINDOWED, "Could not switch to a window!"}}) {
        SCOPED_TRACE(c.said);
        mox::test::ScratchDir dir;
        script = ModalScript();
        script.failing_modes = {c.to};
        script.keys_inside = {KEY_F};  // the key that closes the message is F again
        editor.mode_id = editor.stored_mode_id = c.from;
        editor.confirm_open = false;
        editor.confirm_choice = 0;
        set_color_depth(16);
        key[KEY_F] = 1;
        tick(3);
        EXPECT_EQ(script.modes, (std::vector<int>{c.to, c.from})) << "the working mode is set again";
        EXPECT_EQ(editor.mode_id, c.from);
        EXPECT_EQ(get_color_depth(), 16) << "at the depth it worked at";
        EXPECT_TRUE(saw_line(c.said));
        EXPECT_TRUE(saw_line("Press Any Key"));
        EXPECT_EQ(script.key_waits, 1);
        key[KEY_F] = 0;
        tick();

        // The settings file names the mode that works.
        press(KEY_ESC);
        press(KEY_RIGHT);
        key[KEY_ENTER] = 1;
        EXPECT_EXIT(tick(), testing::ExitedWithCode(0), "");
        key[KEY_ENTER] = 0;
        EXPECT_EQ(dir.read(EDITOR_SETTINGS_FILE), std::to_string(c.from));
    }

    // Only when the old mode cannot be set again either is it fatal.
    script = ModalScript();
    script.failing_modes = {MODE_FULLSCREEN, MODE_WINDOWED};
    editor.mode_id = MODE_WINDOWED;
    editor.confirm_open = false;
    key[KEY_F] = 1;
    EXPECT_EXIT(tick(), testing::ExitedWithCode(1), "");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
}

TEST(PresentEditorFrame, TheChangedBandHoldsEveryRowThatDiffers)
{
    BITMAP *frame = create_bitmap(800, 600);
    BITMAP *shown = create_bitmap(800, 600);
    struct Case {
        std::vector<std::pair<int, int>> changed;  // pixels (x, y) that differ
        int top, bottom;
    };
    const Case cases[] = {
        {{}, 0, 0},
        {{{0, 0}}, 0, 1},
        {{{799, 599}}, 599, 600},
        {{{5, 10}, {700, 300}}, 10, 301},
        {{{0, 0}, {799, 599}}, 0, 600},
    };
    for (const Case &c : cases) {
        clear_to_color(frame, makecol(10, 20, 30));
        clear_to_color(shown, makecol(10, 20, 30));
        for (auto [x, y] : c.changed) putpixel(frame, x, y, makecol(200, 20, 30));
        const RowBand band = changed_rows(frame, shown);
        if (c.changed.empty()) {
            EXPECT_EQ(band.top, band.bottom) << "nothing to copy";
            continue;
        }
        EXPECT_EQ(band.top, c.top);
        EXPECT_EQ(band.bottom, c.bottom);
    }
    destroy_bitmap(frame);
    destroy_bitmap(shown);
}

// Pixels of a colour, and a sum of all pixels, in a rectangle.
int count_colour(BITMAP *b, int colour, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++) n += getpixel(b, x, y) == colour;
    return n;
}
long pixel_sum(BITMAP *b, int x0, int y0, int x1, int y1)
{
    long sum = 0;
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++) sum += getpixel(b, x, y);
    return sum;
}

// The quit window covers the middle of the frame with its face and the
// question in white, and shows which answer is chosen: both buttons change
// when the choice moves.
TEST_F(LoopTest, QuitWindowShowsTheQuestionAndTheChosenAnswer)
{
    editor_buffer = create_bitmap(800, 600);
    editor_canvas = create_bitmap(640, 480);
    press(KEY_ESC);
    ASSERT_TRUE(editor.confirm_open);
    draw_editor_frame();
    const int face = makecol(141, 147, 197), white = makecol(255, 255, 255);
    EXPECT_GT(count_colour(editor_buffer, face, 250, 250, 550, 300), 300 * 50 / 2) << "the face, above the buttons";
    EXPECT_GT(count_colour(editor_buffer, white, 250, 250, 550, 280), 20) << "the question";
    EXPECT_EQ(count_colour(editor_buffer, face, 0, 0, 800, 240), 0) << "nothing of it above the middle";

    const long yes = pixel_sum(editor_buffer, 267, 305, 378, 352), no = pixel_sum(editor_buffer, 419, 305, 535, 352);
    editor.confirm_choice = 1 - editor.confirm_choice;
    draw_editor_frame();
    EXPECT_NE(pixel_sum(editor_buffer, 267, 305, 378, 352), yes);
    EXPECT_NE(pixel_sum(editor_buffer, 419, 305, 535, 352), no);
    destroy_bitmap(editor_buffer);
    destroy_bitmap(editor_canvas);
    editor_buffer = editor_canvas = nullptr;
}

} // namespace
