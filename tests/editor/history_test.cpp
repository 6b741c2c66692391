// Undo and redo over every change to the map, their keys, and what counts as
// unsaved changes.
#include <allegro.h>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

#include "editor/canvas.h"
#include "editor/editor_files.h"
#include "editor/editor_map.h"
#include "editor/editor_state.h"
#include "editor/map_history.h"
#include "level/text_reader.h"
#include "tests/editor/editor_fixture.h"
#include "tests/support/test_support.h"

using namespace editor_test;
using mox::test::ScratchDir;

namespace {

// Drives undo and redo through simulated keys and clicks, then compares `editor_map` and the step
// counts with what was there before. Where a test writes to `editor_map` directly, it calls
// record_map_changes() to make the write a step, or reset_map_history() to make it the starting
// point.
class HistoryTest : public EditorTest {
protected:
    // Ctrl is listed before Z because the chord counts only when Z goes down with Ctrl already
    // held.
    static void undo() { press_keys({KEY_LCONTROL, KEY_Z}); }
    static void redo() { press_keys({KEY_LCONTROL, KEY_Y}); }
    // Takes the right Ctrl key where the other two take the left, so both are covered.
    static void shift_redo() { press_keys({KEY_RCONTROL, KEY_LSHIFT, KEY_Z}); }

    // Paints the selected tile on one cell per click.
    static void paint(int cx, int cy, int tile = 2)
    {
        editor.tool = TOOL_TILE;
        editor.selected_tile = tile;
        click_cell(cx, cy);
    }

    // A map with something in every part, counted as saved.
    static void start_from_a_full_map()
    {
        // Only these fields are set. Cells painted by an earlier row of the change table, and a
        // moved start or exit, stay as they were.
        copy_text(editor_map.name, sizeof editor_map.name, "Base");
        copy_text(editor_map.next_map, sizeof editor_map.next_map, "b.map");
        editor_map.solid[1][1] = 1;
        editor_map.scenery[1][2] = 3;
        editor_map.background = 1;
        editor_map.scroll_vy = 2;
        editor_map.teleports = {{10, 10, 12, 3}};
        // Has to come last: it makes the direct writes above the starting point, so that undo
        // cannot take them back.
        reset_map_history();
    }
};

struct Change {
    const char *what;
    std::function<void()> make;
};

TEST_F(HistoryTest, EveryChangeToTheMapIsOneStepBackAndForth)
{
    auto panel = [](PanelButton b) { return [b] { click_panel(b); }; };
    // Each row has to alter the map that start_from_a_full_map() sets up, and do it in a single
    // step. The values there are chosen for this: a block at (1, 1) to erase, a teleport at (10,
    // 10) to delete, and a next map other than "end".
    const Change changes[] = {
        {"a drag painting three cells",
         [] {
             editor.tool = TOOL_STANDING_BLOCK;
             for (int cx : {2, 3, 4}) {
                 // The button stays down over all three cells, with a tick on each, so the drag is
                 // recorded as one step and not three.
                 pointer(CANVAS_X + cx * TILE_SIZE + 5, 5 * TILE_SIZE + 5, 1);
                 tick();
             }
             pointer(140, 10);
             tick();
         }},
        {"erasing",
         [] {
             editor.tool = TOOL_ERASER;
             click_cell(1, 1);
         }},
        {"scenery painting",
         [] {
             editor.paint_scenery = true;
             paint(6, 6, 4);
         }},
        {"R", [] { press_keys({KEY_R}); }},
        {"the map name",
         [] {
             script.on_dialog = [](DIALOG *d) { std::strcpy(static_cast<char *>(d[0].dp), "Renamed"); };
             click_panel(PANEL_MAP_NAME);
         }},
        {"end of set", panel(PANEL_END_OF_SET)},
        {"background", panel(PANEL_BACKGROUND_NEXT)},
        {"stars", panel(PANEL_BACKGROUND_PREVIOUS)},
        {"x velocity", panel(PANEL_X_VELOCITY_UP)},
        {"y velocity", panel(PANEL_Y_VELOCITY_DOWN)},
        {"a teleport and its destination",
         [] {
             editor.tool = TOOL_TELEPORT;
             // The entrance alone is not a finished change. The ticks between the two clicks give
             // the editor a chance to record it too early, which would leave two steps; the second
             // click, with button 2, sets the destination.
             click_cell(6, 7);
             tick(3);
             click_cell(9, 2, 2);
         }},
        {"deleting a teleport",
         [] {
             editor.tool = TOOL_TELEPORT;
             editor.teleport_delete = true;
             click_cell(10, 10);
         }},
        {"the start",
         [] {
             editor.tool = TOOL_START;
             click_cell(1, 2);
         }},
        {"the exit",
         [] {
             editor.tool = TOOL_EXIT;
             click_cell(7, 9);
         }},
    };
    for (const Change &c : changes) {
        SCOPED_TRACE(c.what);
        start_from_a_full_map();
        // The scenery and teleport rows leave these switches on, which would send later rows to
        // the wrong layer or make a teleport click delete.
        editor.paint_scenery = false;
        editor.teleport_delete = false;
        const MapFields before = editor_map;
        c.make();
        const MapFields after = editor_map;
        // A row that changed nothing would make the comparisons after undo and redo meaningless,
        // so the test stops here.
        ASSERT_FALSE(same_map(before, after)) << "the change did nothing";
        EXPECT_EQ(undo_steps(), 1);

        undo();
        EXPECT_TRUE(same_map(editor_map, before));
        redo();
        EXPECT_TRUE(same_map(editor_map, after));
        // Goes round a second time to try the other redo chord from the same position.
        undo();
        shift_redo();
        EXPECT_TRUE(same_map(editor_map, after));
        EXPECT_EQ(undo_steps(), 1);
        EXPECT_EQ(redo_steps(), 0);
    }
}

TEST_F(HistoryTest, StepsGoBackInOrderAndANewChangeForgetsTheRedo)
{
    // Four steps: three tiles and the clearing by R. Two undos take back R and then tile (3, 1); a
    // redo and an undo return to the same place, with two steps done and two waiting to be redone.
    paint(1, 1);
    paint(2, 1);
    paint(3, 1);
    press_keys({KEY_R});
    ASSERT_EQ(undo_steps(), 4);

    undo();
    undo();
    EXPECT_EQ(editor_map.solid[2][1], 2);
    EXPECT_EQ(editor_map.solid[3][1], CELL_EMPTY);
    redo();
    EXPECT_EQ(editor_map.solid[3][1], 2);
    undo();

    paint(5, 5);  // the undone tile and R can no longer come back
    EXPECT_EQ(redo_steps(), 0);
    redo();
    EXPECT_EQ(editor_map.solid[3][1], CELL_EMPTY);
    EXPECT_EQ(editor_map.solid[5][5], 2);

    // Undo runs out at the fresh map, redo at the newest step.
    for (int i = 0; i < 5; i++) undo();
    EXPECT_EQ(editor_map.solid[1][1], CELL_EMPTY);
    EXPECT_EQ(undo_steps(), 0);
    for (int i = 0; i < 5; i++) redo();
    EXPECT_EQ(editor_map.solid[5][5], 2);
    EXPECT_EQ(redo_steps(), 0);
}

TEST_F(HistoryTest, KeepsTheLatestStepsAndUndoesEveryOneOfThem)
{
    const int changes = UNDO_STEPS + 20;
    ASSERT_GE(UNDO_STEPS, 100);
    for (int i = 1; i <= changes; i++) {
        // The columns repeat every MAP_W changes, so later numbers overwrite earlier ones and undo
        // has to bring the old ones back. With 100 steps kept, 120 changes would be made and the
        // undos would end at the map as change 20 left it.
        editor_map.solid[i % MAP_W][0] = i;
        record_map_changes();
    }
    EXPECT_EQ(undo_steps(), UNDO_STEPS);
    int undone = 0;
    while (undo_map_change()) undone++;
    EXPECT_EQ(undone, UNDO_STEPS);
    // Back at the map after the 20 changes that were let go.
    EXPECT_EQ(editor_map.solid[20 % MAP_W][0], 20);
    EXPECT_EQ(editor_map.solid[1][0], 1);
    EXPECT_EQ(editor_map.solid[2][0], 2);
}

TEST_F(HistoryTest, UndoKeepsTheFileNameTheMapWasSavedUnder)
{
    ScratchDir dir;
    paint(1, 1);
    script.files = {dir.path() + "/saved.map"};
    click_panel(PANEL_SAVE);
    ASSERT_STREQ(editor_map.file_name, "saved.map");
    // One undo takes back the tile, so saving added no step of its own. The name must survive,
    // though the map had another when the tile was painted.
    undo();
    EXPECT_EQ(editor_map.solid[1][1], CELL_EMPTY);
    EXPECT_STREQ(editor_map.file_name, "saved.map");
}

TEST_F(HistoryTest, UnsavedChangesCountFromTheLastSaveOrLoad)
{
    ScratchDir dir;
    EXPECT_FALSE(map_has_unsaved_changes()) << "a fresh map";
    paint(1, 1);
    EXPECT_TRUE(map_has_unsaved_changes());
    undo();
    EXPECT_FALSE(map_has_unsaved_changes()) << "undone back to the fresh map";
    redo();
    paint(2, 1);

    // A failed save leaves them unsaved.
    script.files = {dir.path() + "/no such folder/x.map"};
    click_panel(PANEL_SAVE);
    EXPECT_TRUE(map_has_unsaved_changes());

    script.files = {dir.path() + "/a.map"};
    click_panel(PANEL_SAVE);
    EXPECT_FALSE(map_has_unsaved_changes());
    EXPECT_EQ(undo_steps(), 2) << "saving keeps the history";
    undo();
    EXPECT_TRUE(map_has_unsaved_changes());
    redo();
    EXPECT_FALSE(map_has_unsaved_changes()) << "redone back to the saved map";

    // Loading starts a history of its own from the loaded map.
    paint(3, 1);
    // The tile at (3, 1) is still unsaved here, and the load replaces it with the saved map, which
    // has tiles (1, 1) and (2, 1).
    script.files = {dir.path() + "/a.map"};
    load_map();
    EXPECT_FALSE(map_has_unsaved_changes());
    EXPECT_EQ(undo_steps(), 0);
    EXPECT_EQ(editor_map.solid[2][1], 2);
    undo();
    EXPECT_EQ(editor_map.solid[2][1], 2);
}

TEST_F(HistoryTest, UndoKeysDoNotClashWithTheLayerKeys)
{
    paint(1, 1);
    paint(2, 1);

    // Z alone hides the solid layer and undoes nothing.
    key[KEY_Z] = 1;
    tick(3);
    EXPECT_FALSE(editor.solid_visible);
    EXPECT_EQ(undo_steps(), 2);
    // Ctrl pressed while Z is already down: still no undo.
    key[KEY_LCONTROL] = 1;
    tick(2);
    EXPECT_EQ(undo_steps(), 2);
    // Both keys go up for a tick, so the next part starts with no key held.
    key[KEY_Z] = key[KEY_LCONTROL] = 0;
    tick();

    // Ctrl+Z held for many ticks: the layer stays shown, one undo.
    key[KEY_LCONTROL] = 1;
    tick();
    key[KEY_Z] = 1;
    tick(30);
    EXPECT_TRUE(editor.solid_visible);
    EXPECT_EQ(undo_steps(), 1);
    // Shift added to the held chord does not turn it into a redo.
    key[KEY_LSHIFT] = 1;
    tick(2);
    EXPECT_EQ(redo_steps(), 1);
    // Only Z is released; pressing it again with Ctrl and Shift held is a new chord, this time a
    // redo.
    key[KEY_Z] = 0;
    tick();
    key[KEY_Z] = 1;  // Ctrl+Shift+Z anew: redo
    tick();
    EXPECT_EQ(redo_steps(), 0);
    key[KEY_Z] = key[KEY_LCONTROL] = key[KEY_LSHIFT] = 0;
    tick();

    // Y alone does nothing; Ctrl+Y with nothing to redo does nothing.
    press_keys({KEY_Y});
    redo();
    EXPECT_EQ(undo_steps(), 2);
    EXPECT_EQ(editor_map.solid[2][1], 2);
}

} // namespace
