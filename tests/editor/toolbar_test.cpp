// The tool bar and the palette: tool toggles, the teleport button's three
// states, palette picking and pages.
#include <allegro.h>
#include <gtest/gtest.h>

#include "level/datafiles.h"
#include "editor/editor_button.h"
#include "tests/editor/editor_fixture.h"
#include "editor/editor_state.h"
#include "editor/toolbar.h"

using namespace editor_test;

namespace {

// Works the tool bar and the palette with a simulated mouse and reads the result from the shared
// editor state. Buttons are clicked at their middle, taken from their own position and size, so a
// new layout does not break the tests. Where the path of the mouse matters, a test sets the
// pointer and runs a tick for each step, because the editor takes in the pointer during a tick.
// The tests count on starting with the tile tool and the first palette page.
class ToolbarTest : public EditorTest {
protected:
    static void click(EditorButton &b) { click_at(b.x() + b.width() / 2, b.y() + b.height() / 2); }
    static void click_tool(int tool) { click(*tool_button(tool)); }
};

TEST_F(ToolbarTest, ToolButtonsSelectAndClickingTheCurrentToolReturnsToTileZero)
{
    // TOOL_TELEPORT is left out because its second click goes to delete mode and not back to the
    // tiles; the next test covers it.
    for (int tool : {TOOL_ALL_RESTRICTION, TOOL_STANDING_RESTRICTION, TOOL_DOWN_RESTRICTION, TOOL_UP_RESTRICTION,
                     TOOL_EXIT, TOOL_START, TOOL_ERASER, TOOL_UP_BLOCK, TOOL_STANDING_BLOCK, TOOL_DOWN_BLOCK,
                     TOOL_CRUMBLING, TOOL_HORIZONTAL_TUNNEL, TOOL_VERTICAL_TUNNEL}) {
        SCOPED_TRACE(tool);
        ASSERT_GT(tool_button(tool)->width(), 0);
        // Starting from a tile other than 0 shows both results: the first click keeps 3, the
        // second sets 0.
        editor.selected_tile = 3;
        click_tool(tool);
        EXPECT_EQ(editor.tool, tool);
        EXPECT_EQ(editor.selected_tile, 3) << "choosing a tool keeps the tile";
        click_tool(tool);
        EXPECT_EQ(editor.tool, TOOL_TILE);
        EXPECT_EQ(editor.selected_tile, 0);
    }
    click_tool(TOOL_CRUMBLING);
    click_tool(TOOL_EXIT);
    EXPECT_EQ(editor.tool, TOOL_EXIT) << "another tool's button switches to it";
}

TEST_F(ToolbarTest, TeleportButtonGoesOnThenDeleteThenOff)
{
    editor.selected_tile = 2;
    click_tool(TOOL_TELEPORT);
    EXPECT_EQ(editor.tool, TOOL_TELEPORT);
    EXPECT_FALSE(editor.teleport_delete);
    click_tool(TOOL_TELEPORT);
    EXPECT_EQ(editor.tool, TOOL_TELEPORT);
    EXPECT_TRUE(editor.teleport_delete);
    click_tool(TOOL_TELEPORT);
    EXPECT_EQ(editor.tool, TOOL_TILE);
    EXPECT_EQ(editor.selected_tile, 0);
    click_tool(TOOL_TELEPORT);
    EXPECT_FALSE(editor.teleport_delete) << "coming back starts in placing mode";
}

TEST_F(ToolbarTest, PressingOutsideAndReleasingOverAToolDoesNotClick)
{
    EditorButton &b = *tool_button(TOOL_CRUMBLING);
    // The press starts 20 pixels left of the button, slides onto it and is let go there. A button
    // that looked only at the release would take this for a click.
    pointer(b.x() - 20, b.y() + 10, 1);
    tick();
    pointer(b.x() + 10, b.y() + 10, 1);
    tick();
    pointer(b.x() + 10, b.y() + 10, 0);
    tick();
    EXPECT_EQ(editor.tool, TOOL_TILE);
}

TEST_F(ToolbarTest, PaletteSelectsWhileHeldAndHighlightsTheCell)
{
    ASSERT_GE(editor.tile_count, 6) << "the tests need a few tiles";
    editor.tool = TOOL_CRUMBLING;
    pointer(1 * TILE_SIZE + 5, 1 * TILE_SIZE + 5, 1);  // index 1 + 4 * 1 = 5
    tick();
    EXPECT_EQ(editor.tool, TOOL_TILE);
    EXPECT_EQ(editor.selected_tile, 5);
    EXPECT_EQ(editor.highlight_column, 1);
    EXPECT_EQ(editor.highlight_row, 1);
    pointer(2 * TILE_SIZE + 5, 0 + 5, 1);  // dragged on
    tick();
    EXPECT_EQ(editor.selected_tile, 2);

    // A slot beyond the tiles selects nothing.
    pointer(3 * TILE_SIZE + 5, 14 * TILE_SIZE + 5, 1);
    tick();
    // This slot is 3 + 4 * 14 = 59, which is empty only while there are at most 59 tiles, numbered
    // 0 to 58. With more tiles it holds a real one, and nothing is checked.
    if (editor.tile_count <= 59) {
        EXPECT_EQ(editor.selected_tile, 2);
        EXPECT_EQ(editor.highlight_row, 0);
    }
}

TEST_F(ToolbarTest, PagesMoveOnlyFromAFullPageAndNeverBelowZero)
{
    click(previous_page_button());
    EXPECT_EQ(editor.palette_page, 0);
    click(next_page_button());
    // The page is kept as the index of its first tile, so one step forward adds PALETTE_PAGE_SIZE.
    // When the tiles do not fill the first page, the button must leave it at 0.
    const bool full = datafile_object_count(tiles_data) >= PALETTE_PAGE_SIZE;
    EXPECT_EQ(editor.palette_page, full ? PALETTE_PAGE_SIZE : 0);
    click(previous_page_button());
    EXPECT_EQ(editor.palette_page, 0);
}

} // namespace
