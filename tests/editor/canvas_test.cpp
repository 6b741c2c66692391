// The canvas: every tool's effect, the after-click rule, the paint layer,
// teleports and right-button picking.
#include <allegro.h>
#include <gtest/gtest.h>

#include "editor/canvas.h"
#include "level/cells.h"
#include "tests/editor/editor_fixture.h"
#include "editor/editor_map.h"
#include "editor/editor_state.h"

using namespace editor_test;

namespace {

// Short readers for the two layers of the global map, so the checks see what a click stored and
// not what was drawn. Both arrays are indexed column first: solid(7, 2) is column 7 in row 2.
class CanvasTest : public EditorTest {
protected:
    static int solid(int x, int y) { return editor_map.solid[x][y]; }
    static int scenery(int x, int y) { return editor_map.scenery[x][y]; }
};

// Each pair gets a column of its own, so a wrong code points to one tool. The scenery check
// matters most in the second pass, where Tran is on and an ordinary tile would go to that layer.
TEST_F(CanvasTest, EverySpecialToolWritesItsCodeIntoTheSolidLayerWhateverThePaintLayer)
{
    const std::pair<int, int> tools[] = {
        {TOOL_ALL_RESTRICTION, CELL_ALL_RESTRICTION},   {TOOL_STANDING_RESTRICTION, CELL_STANDING_RESTRICTION},
        {TOOL_DOWN_RESTRICTION, CELL_DOWN_RESTRICTION}, {TOOL_UP_RESTRICTION, CELL_UP_RESTRICTION},
        {TOOL_UP_BLOCK, CELL_UP_BLOCK},                 {TOOL_STANDING_BLOCK, CELL_STANDING_BLOCK},
        {TOOL_DOWN_BLOCK, CELL_DOWN_BLOCK},             {TOOL_CRUMBLING, CELL_CRUMBLING},
        {TOOL_HORIZONTAL_TUNNEL, CELL_HORIZONTAL_TUNNEL}, {TOOL_VERTICAL_TUNNEL, CELL_VERTICAL_TUNNEL},
    };
    int x = 2;
    for (bool tran : {false, true}) {
        editor.paint_scenery = tran;
        for (auto [tool, code] : tools) {
            editor.tool = tool;
            click_cell(x, 5);
            EXPECT_EQ(solid(x, 5), code) << "tool " << tool << (tran ? " Tran" : " Norm");
            EXPECT_EQ(scenery(x, 5), CELL_EMPTY);
            x++;
        }
        // Ten tools use columns 2 to 11. Without this reset the second pass would run over columns
        // 12 to 21, past the last column, 19.
        x = 2;
    }
}

// The steps build on one another: cell (4, 4) keeps solid tile 3 from the first click until the
// last one, so each check also shows that the other layer was left alone.
TEST_F(CanvasTest, TilePaintingAndErasingFollowThePaintLayer)
{
    editor.tool = TOOL_TILE;
    editor.selected_tile = 3;
    click_cell(4, 4);  // Norm
    EXPECT_EQ(solid(4, 4), 3);
    EXPECT_EQ(scenery(4, 4), CELL_EMPTY);

    editor.paint_scenery = true;  // Tran
    editor.selected_tile = 2;
    click_cell(4, 4);
    EXPECT_EQ(solid(4, 4), 3);
    EXPECT_EQ(scenery(4, 4), 2);

    editor.tool = TOOL_ERASER;
    click_cell(4, 4);
    EXPECT_EQ(solid(4, 4), 3) << "erasing in Tran leaves the solid layer";
    EXPECT_EQ(scenery(4, 4), CELL_EMPTY);

    // The Tran erase has just emptied this layer, so it is filled again by hand; otherwise the
    // last check could not tell an untouched scenery cell from an erased one.
    editor_map.scenery[4][4] = 2;
    editor.paint_scenery = false;
    click_cell(4, 4);
    EXPECT_EQ(solid(4, 4), CELL_EMPTY);
    EXPECT_EQ(scenery(4, 4), 2) << "erasing in Norm leaves the scenery layer";
}

TEST_F(CanvasTest, DraggingPaintsEveryCellPassed)
{
    editor.tool = TOOL_STANDING_BLOCK;
    for (int x = 3; x <= 7; x++) {
        // The button stays down from cell to cell with no release, unlike in click_cell, so
        // painting has to act on a held button and not just on a fresh press.
        pointer(CANVAS_X + x * TILE_SIZE + 5, 2 * TILE_SIZE + 5, 1);
        tick();
    }
    for (int x = 3; x <= 7; x++) EXPECT_EQ(solid(x, 2), CELL_STANDING_BLOCK);
}

// Cell (6, 6) holds a tile and refuses both markers, which keep their places on a fresh map: the
// start at (0, 0), the exit in the far corner. Each tool then gets an empty solid cell to show
// that it does move its marker.
TEST_F(CanvasTest, StartAndExitMoveOnlyOntoEmptySolidCells)
{
    editor_map.solid[6][6] = 1;
    editor.tool = TOOL_START;
    click_cell(6, 6);
    EXPECT_EQ(editor_map.start_x, 0);
    EXPECT_EQ(editor_map.start_y, 0);
    click_cell(5, 6);
    EXPECT_EQ(editor_map.start_x, 5);
    EXPECT_EQ(editor_map.start_y, 6);

    editor.tool = TOOL_EXIT;
    click_cell(6, 6);
    EXPECT_EQ(editor_map.exit_x, MAP_W - 1);
    EXPECT_EQ(editor_map.exit_y, MAP_H - 1);
    editor_map.scenery[7][6] = 4;  // scenery may sit under the exit
    click_cell(7, 6);
    EXPECT_EQ(editor_map.exit_x, 7);
    EXPECT_EQ(editor_map.exit_y, 6);
    EXPECT_EQ(scenery(7, 6), 4);
}

TEST_F(CanvasTest, NothingSolidStaysUnderStartOrExit)
{
    editor_map.start_x = 3;
    editor_map.start_y = 3;
    editor_map.exit_x = 9;
    editor_map.exit_y = 9;
    // One ordinary tile and two special codes, since the rule has to hold for both kinds of solid
    // value.
    for (int tool : {TOOL_TILE, TOOL_CRUMBLING, TOOL_ALL_RESTRICTION}) {
        editor.tool = tool;
        click_cell(3, 3);
        click_cell(9, 9);
        EXPECT_EQ(solid(3, 3), CELL_EMPTY) << "tool " << tool;
        EXPECT_EQ(solid(9, 9), CELL_EMPTY) << "tool " << tool;
    }
    // A solid cell set under a marker by other means is cleared by the next
    // left click anywhere on the canvas.
    editor_map.solid[3][3] = 5;
    editor.tool = TOOL_TILE;
    click_cell(12, 12);
    EXPECT_EQ(solid(3, 3), CELL_EMPTY);
}

TEST_F(CanvasTest, CanvasIgnoresPointerOutsideIt)
{
    editor.tool = TOOL_STANDING_BLOCK;
    pointer(CANVAS_X, 100, 1);  // the canvas's first column of pixels is not on it
    tick();
    pointer(CANVAS_X + 40, 480, 1);  // below the canvas
    tick();
    // Scans the whole layer, because a position wrongly accepted could be turned into a cell far
    // from the pointer.
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) ASSERT_EQ(solid(x, y), CELL_EMPTY) << x << "," << y;
}

// ---- teleports ----

TEST_F(CanvasTest, TeleportWaitsForARightClickOnTheCanvas)
{
    editor.tool = TOOL_TELEPORT;
    // The left click stores the teleport at once with its entrance, so the list already has one
    // entry during the wait; the right click later fills in the exit of that entry.
    click_cell(2, 3);
    ASSERT_EQ(editor_map.teleports.size(), 1u);
    EXPECT_TRUE(editor.waiting_for_teleport_exit);

    // Keys and left clicks are ignored meanwhile.
    key[KEY_ESC] = 1;
    key[KEY_R] = 1;
    tick();
    key[KEY_ESC] = 0;
    key[KEY_R] = 0;
    EXPECT_FALSE(editor.confirm_open);
    EXPECT_EQ(editor_map.teleports.size(), 1u);
    click_cell(8, 8);
    EXPECT_EQ(editor_map.teleports.size(), 1u);

    // A right click off the canvas names no cell of the map: still waiting.
    for (auto [x, y] : {std::pair{150, 100}, {50, 50}, {400, 500}, {400, 480}}) {
        // x 150 and 50 lie left of the canvas, which begins at 160; y 500 and 480 lie below it.
        // The right button stays down through all four ticks, so the wait has to judge the
        // position on each of them.
        pointer(x, y, 2);
        tick();
        EXPECT_TRUE(editor.waiting_for_teleport_exit) << x << "," << y;
    }
    pointer(CANVAS_X + 10 * TILE_SIZE + 3, 12 * TILE_SIZE + 3, 2);
    tick();
    EXPECT_FALSE(editor.waiting_for_teleport_exit);
    // A reference into the list: do not use it after the second teleport is added below, since
    // growing the list may move its elements.
    const Teleport &t = editor_map.teleports[0];
    EXPECT_EQ(t.entrance_x, 2);
    EXPECT_EQ(t.entrance_y, 3);
    EXPECT_EQ(t.exit_x, 10);
    EXPECT_EQ(t.exit_y, 12);
    // The press that ended the wait also picked: an empty cell in Norm.
    EXPECT_EQ(editor.tool, TOOL_ERASER);

    // On the canvas's left edge (x 160) the destination is cell 0, but the
    // canvas input, which needs x above 160, picks nothing there.
    editor.tool = TOOL_TELEPORT;
    click_cell(4, 4);
    ASSERT_TRUE(editor.waiting_for_teleport_exit);
    pointer(CANVAS_X, 5 * TILE_SIZE + 3, 2);
    tick();
    EXPECT_FALSE(editor.waiting_for_teleport_exit);
    EXPECT_EQ(editor_map.teleports[1].exit_x, 0);
    EXPECT_EQ(editor_map.teleports[1].exit_y, 5);
    EXPECT_EQ(editor.tool, TOOL_TELEPORT);
}

TEST_F(CanvasTest, TeleportEntranceNeedsAFreeEmptyCell)
{
    editor.tool = TOOL_TELEPORT;
    // 0 is a tile number, not an empty cell. Emptiness is CELL_EMPTY, so a check against zero
    // would get this case wrong.
    editor_map.solid[4][4] = 0;
    click_cell(4, 4);
    EXPECT_TRUE(editor_map.teleports.empty());
    EXPECT_FALSE(editor.waiting_for_teleport_exit);

    // This cell is empty in the solid layer, but a teleport already starts there, so a second one
    // with the same entrance is refused.
    editor_map.teleports.push_back({5, 5, 1, 1});
    click_cell(5, 5);
    EXPECT_EQ(editor_map.teleports.size(), 1u);
    EXPECT_FALSE(editor.waiting_for_teleport_exit);
}

TEST_F(CanvasTest, DeleteModeRemovesTheFirstTeleportWithThatEntrance)
{
    editor_map.teleports = {{1, 1, 9, 9}, {2, 2, 1, 1}, {1, 1, 8, 8}};
    editor.tool = TOOL_TELEPORT;
    editor.teleport_delete = true;

    click_cell(9, 9);  // an exit, not an entrance
    EXPECT_EQ(editor_map.teleports.size(), 3u);

    click_cell(1, 1);
    ASSERT_EQ(editor_map.teleports.size(), 2u);
    // Index 0 was erased, leaving {2, 2, 1, 1} and {1, 1, 8, 8}. The exit_x of 8 shows that the
    // later teleport with the same entrance survived and that the order was kept.
    EXPECT_EQ(editor_map.teleports[0].entrance_x, 2);
    EXPECT_EQ(editor_map.teleports[1].exit_x, 8);

    editor_map.solid[2][2] = 0;  // only on an empty solid cell
    click_cell(2, 2);
    EXPECT_EQ(editor_map.teleports.size(), 2u);
    EXPECT_FALSE(editor.waiting_for_teleport_exit);
}

// The number drawn at a canvas point, compared with the font's own digits.
std::string number_drawn_at(BITMAP *canvas, int px, int py)
{
    // Draws the digits 0 to 9 one at a time and compares all 64 pixels with the canvas, whose
    // point (px, py) is the number's top left corner. The match is exact, so draw_map must use the
    // same font, text colour and background colour as the call below. Numbers of two digits are
    // not recognised.
    BITMAP *reference = create_bitmap(8, 8);
    std::string found;
    for (int n = 0; n < 10 && found.empty(); n++) {
        clear_to_color(reference, 0);
        textprintf_ex(reference, font, 0, 0, makecol(255, 255, 255), 1, "%d", n);
        bool same = true;
        for (int y = 0; y < 8 && same; y++)
            for (int x = 0; x < 8 && same; x++) same = getpixel(reference, x, y) == getpixel(canvas, px + x, py + y);
        if (same) found = std::to_string(n);
    }
    destroy_bitmap(reference);
    // Empty when no digit matched, which then fails the caller's comparison.
    return found;
}

// A teleport's number is its index in the list and is drawn at both of its ends. At first (2, 2)
// is the entrance of index 1 and (13, 13) the exit of index 2; once index 0 is deleted, both drop
// by one.
TEST_F(CanvasTest, TeleportNumbersAreListPositionsAfterADelete)
{
    editor_map.teleports = {{1, 1, 11, 11}, {2, 2, 12, 12}, {3, 3, 13, 13}};
    BITMAP *canvas = create_bitmap(CANVAS_W, CANVAS_H);
    clear_to_color(canvas, 0);
    draw_map(canvas);
    EXPECT_EQ(number_drawn_at(canvas, 2 * TILE_SIZE, 2 * TILE_SIZE), "1");
    EXPECT_EQ(number_drawn_at(canvas, 13 * TILE_SIZE, 13 * TILE_SIZE), "2");

    editor.tool = TOOL_TELEPORT;
    editor.teleport_delete = true;
    click_cell(1, 1);
    // Wipes the first drawing, so that an old digit cannot be matched in place of a new one.
    clear_to_color(canvas, 0);
    draw_map(canvas);
    EXPECT_EQ(number_drawn_at(canvas, 2 * TILE_SIZE, 2 * TILE_SIZE), "0");
    EXPECT_EQ(number_drawn_at(canvas, 12 * TILE_SIZE, 12 * TILE_SIZE), "0");
    EXPECT_EQ(number_drawn_at(canvas, 3 * TILE_SIZE, 3 * TILE_SIZE), "1");
    EXPECT_EQ(number_drawn_at(canvas, 13 * TILE_SIZE, 13 * TILE_SIZE), "1");
    // The checks above are EXPECT and not ASSERT, because a failing ASSERT returns from the test
    // at once and would skip this release.
    destroy_bitmap(canvas);
}

// ---- picking ----

struct PickCase {
    int solid, scenery;
    bool tran;
    int tool, selected;  // selected: -99 = unchanged
};

// A special code in the solid layer is picked in either paint mode, whatever scenery lies over it;
// the mode decides between the layers just for empty cells and ordinary tiles.
TEST_F(CanvasTest, RightButtonPicksFromTheCell)
{
    const PickCase cases[] = {
        {CELL_ALL_RESTRICTION, 2, false, TOOL_ALL_RESTRICTION, -99},
        {CELL_STANDING_RESTRICTION, -1, true, TOOL_STANDING_RESTRICTION, -99},
        {CELL_DOWN_RESTRICTION, -1, false, TOOL_DOWN_RESTRICTION, -99},
        {CELL_UP_RESTRICTION, -1, false, TOOL_UP_RESTRICTION, -99},
        {CELL_UP_BLOCK, -1, true, TOOL_UP_BLOCK, -99},
        {CELL_STANDING_BLOCK, -1, false, TOOL_STANDING_BLOCK, -99},
        {CELL_DOWN_BLOCK, -1, false, TOOL_DOWN_BLOCK, -99},
        {CELL_CRUMBLING, 3, true, TOOL_CRUMBLING, -99},
        {CELL_HORIZONTAL_TUNNEL, -1, false, TOOL_HORIZONTAL_TUNNEL, -99},
        {CELL_VERTICAL_TUNNEL, 2, true, TOOL_VERTICAL_TUNNEL, -99},
        {CELL_EMPTY, 2, false, TOOL_ERASER, -99},  // Norm: the empty solid cell
        {CELL_EMPTY, 2, true, TOOL_TILE, 2},       // Tran: the scenery tile
        {CELL_EMPTY, -1, true, TOOL_ERASER, -99},  // Tran: nothing there
        {4, -1, false, TOOL_TILE, 4},              // Norm: the solid tile
        {4, 1, true, TOOL_TILE, 1},                // Tran: the scenery tile over a solid one
        {4, -1, true, TOOL_ERASER, -99},
    };
    for (const PickCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "solid " << c.solid << " scenery " << c.scenery << (c.tran ? " Tran" : " Norm"));
        // Starts from a tool other than the expected one, so that a pick which did nothing cannot
        // pass.
        editor.tool = TOOL_DOWN_BLOCK == c.tool ? TOOL_UP_BLOCK : TOOL_DOWN_BLOCK;
        // No case expects tile 7, so a changed selection always shows.
        editor.selected_tile = 7;
        editor.paint_scenery = c.tran;
        editor_map.solid[8][8] = c.solid;
        editor_map.scenery[8][8] = c.scenery;
        pointer(CANVAS_X + 8 * TILE_SIZE + 1, 8 * TILE_SIZE + 31, 2);
        // The right button is never released between the cases, so picking has to work on each
        // tick while it is held.
        tick();
        EXPECT_EQ(editor.tool, c.tool);
        EXPECT_EQ(editor.selected_tile, c.selected == -99 ? 7 : c.selected);
    }
}

// The start marker lies over scenery tile 1 with Tran on, and still TOOL_START is picked: a marker
// goes before the tile in its cell. The delete mode and the highlight hold values that differ from
// one another and must come through both picks.
TEST_F(CanvasTest, PickingTheMarkersAndWhatItLeavesAlone)
{
    editor_map.start_x = 2;
    editor_map.start_y = 2;
    editor_map.exit_x = 3;
    editor_map.exit_y = 3;
    editor.paint_scenery = true;
    editor.teleport_delete = true;
    editor.highlight_column = 2;
    editor.highlight_row = 5;
    editor_map.scenery[2][2] = 1;
    pointer(CANVAS_X + 2 * TILE_SIZE + 4, 2 * TILE_SIZE + 4, 2);
    tick();
    EXPECT_EQ(editor.tool, TOOL_START);
    pointer(CANVAS_X + 3 * TILE_SIZE + 4, 3 * TILE_SIZE + 4, 2);
    tick();
    EXPECT_EQ(editor.tool, TOOL_EXIT);
    EXPECT_TRUE(editor.teleport_delete);
    EXPECT_EQ(editor.highlight_column, 2);
    EXPECT_EQ(editor.highlight_row, 5);
}

} // namespace
