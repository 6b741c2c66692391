/*
 * Turns mouse presses over the map area into edits of editor_map, and draws that map with its
 * markers. A left press runs the current tool on the cell under the pointer; a right press selects
 * the tool that matches the cell. Placing a teleport takes two steps joined by
 * editor.waiting_for_teleport_exit: the entrance is appended to the teleport list and raises the
 * flag, then a right press fills in the exit of the last entry and lowers it. Until then the new
 * entry has to stay last in the list.
 */
#include "editor/canvas.h"

#include <allegro.h>
#include <cstdio>

#include "editor/editor_screen.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "editor/editor_map.h"
#include "editor/editor_state.h"
#include "level/ticks.h"
#include "editor/tools.h"

namespace {

// Passed as the text's background colour: Allegro fills the box behind the letters with it, where
// -1 would leave the picture showing through.
constexpr int TEXT_BACKGROUND = 1;

bool pointer_on_canvas() { return pointer_x() > CANVAS_X && pointer_y() >= 0 && pointer_y() < CANVAS_H; }

// Integer division: CANVAS_X + TILE_SIZE - 1 is still column 0, CANVAS_X + TILE_SIZE is column 1.
// It truncates toward zero left of the canvas, so callers check the bounds first.
int pointer_cell_x() { return (pointer_x() - CANVAS_X) / TILE_SIZE; }
int pointer_cell_y() { return pointer_y() / TILE_SIZE; }

bool entrance_at(int cx, int cy)
{
    for (const Teleport &t : editor_map.teleports)
        if (t.entrance_x == cx && t.entrance_y == cy) return true;
    return false;
}

void place_teleport(int cx, int cy)
{
    // One entrance per cell, so a button held down here adds no duplicates and delete_teleport
    // finds a single match.
    if (cell_at(editor_map.solid, cx, cy) != CELL_EMPTY || entrance_at(cx, cy)) return;
    Teleport t;
    t.entrance_x = cx;
    t.entrance_y = cy;
    editor_map.teleports.push_back(t);
    editor.waiting_for_teleport_exit = true;
}

void delete_teleport(int cx, int cy)
{
    if (cell_at(editor_map.solid, cx, cy) != CELL_EMPTY) return;
    auto &list = editor_map.teleports;
    // Matches entrances, not exits. The erase invalidates the iterator, hence the immediate
    // return.
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->entrance_x == cx && it->entrance_y == cy) {
            list.erase(it);
            return;
        }
}

void apply_tool(int cx, int cy)
{
    switch (editor.tool) {
    case TOOL_TILE: set_cell(paint_layer(), cx, cy, editor.selected_tile); break;
    case TOOL_ERASER: set_cell(paint_layer(), cx, cy, CELL_EMPTY); break;
    case TOOL_START:
        // The start and the exit move only to a cell with no solid content; otherwise
        // clear_markers_cells, which runs next, would wipe out the block there.
        if (cell_at(editor_map.solid, cx, cy) == CELL_EMPTY) {
            editor_map.start_x = cx;
            editor_map.start_y = cy;
        }
        break;
    case TOOL_EXIT:
        if (cell_at(editor_map.solid, cx, cy) == CELL_EMPTY) {
            editor_map.exit_x = cx;
            editor_map.exit_y = cy;
        }
        break;
    case TOOL_TELEPORT:
        if (editor.teleport_delete)
            delete_teleport(cx, cy);
        else
            place_teleport(cx, cy);
        break;
    // The remaining tools write their code to the solid layer, even while scenery is being
    // painted.
    default: set_cell(editor_map.solid, cx, cy, tool_cell_code(editor.tool)); break;
    }
}

// Nothing solid may sit under the start or the exit.
void clear_markers_cells()
{
    // Runs after each left press, so a block painted over a marker is gone again within the same
    // call. Scenery there stays.
    set_cell(editor_map.solid, editor_map.start_x, editor_map.start_y, CELL_EMPTY);
    set_cell(editor_map.solid, editor_map.exit_x, editor_map.exit_y, CELL_EMPTY);
}

void draw_cell_text(BITMAP *canvas, int x, int y, const char *text)
{
    textprintf_ex(canvas, font, x, y, makecol(255, 255, 255), TEXT_BACKGROUND, "%s", text);
}

// Tiles beyond the ones offered (a hand-edited map) are drawn as empty.
BITMAP *tile_image(int code) { return code >= 0 && code < editor.tile_count ? cell_image(code) : nullptr; }

} // namespace

// The order of the tests decides what wins: special blocks, then the start and exit markers, then
// the tunnels. A tunnel lying under the start therefore picks the start tool. Plain tiles come
// last, from the layer being painted.
void pick_tool(int cx, int cy)
{
    const int v = cell_at(editor_map.solid, cx, cy);
    const int special = tool_for_cell_code(v);
    if (special >= 0 && v != CELL_HORIZONTAL_TUNNEL && v != CELL_VERTICAL_TUNNEL) {
        editor.tool = special;
    } else if (cx == editor_map.start_x && cy == editor_map.start_y) {
        editor.tool = TOOL_START;
    } else if (cx == editor_map.exit_x && cy == editor_map.exit_y) {
        editor.tool = TOOL_EXIT;
    } else if (v == CELL_EMPTY && !editor.paint_scenery) {
        editor.tool = TOOL_ERASER;
    } else if (special >= 0) {
        editor.tool = special;  // the two tunnels
    } else if (!editor.paint_scenery) {
        editor.tool = TOOL_TILE;
        editor.selected_tile = v;
    } else {
        const int s = cell_at(editor_map.scenery, cx, cy);
        if (s >= 0) {
            editor.tool = TOOL_TILE;
            editor.selected_tile = s;
        } else if (s == CELL_EMPTY) {
            editor.tool = TOOL_ERASER;
        } else {
            // A negative scenery code other than empty has no tile to select, so the previous
            // selection stays.
            editor.tool = TOOL_TILE;
        }
    }
}

void canvas_input()
{
    if (!pointer_on_canvas()) return;
    const int cx = pointer_cell_x();
    const int cy = pointer_cell_y();
    if (mouse_b & 1) {
        // Acts on each call while the button is held, so dragging paints a trail of cells.
        apply_tool(cx, cy);
        clear_markers_cells();
    }
    if (editor.waiting_for_teleport_exit) return;  // the wait owns the input from now on
    if (mouse_b & 2) pick_tool(cx, cy);
}

void teleport_destination_input()
{
    if (!(mouse_b & 2) || pointer_x() < CANVAS_X || pointer_y() < 0 || pointer_y() >= CANVAS_H) return;
    const int cx = pointer_cell_x();
    const int cy = pointer_cell_y();
    // Calling back() on an empty list is undefined, so the wait is dropped instead.
    if (editor_map.teleports.empty()) {
        editor.waiting_for_teleport_exit = false;
        return;
    }
    Teleport &t = editor_map.teleports.back();
    t.exit_x = cx;
    t.exit_y = cy;
    editor.waiting_for_teleport_exit = false;
    drop_ticks();
    // The press that set the destination is a pick as well, where the canvas
    // input would pick (not on the canvas's left edge column, x 160).
    if (pointer_on_canvas()) pick_tool(cx, cy);
}

void draw_map(BITMAP *canvas)
{
    const int background = editor_map.background;
    if (background > 0 && background <= editor.highest_background) {
        BITMAP *picture = data_bitmap(backgrounds_data, background);
        if (picture) blit(picture, canvas, 0, 0, 0, 0, CANVAS_W, CANVAS_H);
    }
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) {
            const int px = x * TILE_SIZE, py = y * TILE_SIZE;
            const int s = editor_map.scenery[x][y];
            if (s >= 0 && editor.scenery_visible) {
                if (BITMAP *image = tile_image(s)) masked_blit(image, canvas, 0, 0, px, py, TILE_SIZE, TILE_SIZE);
                if (editor.labels_shown) draw_cell_text(canvas, px, py, "TT");
            }
            const int v = editor_map.solid[x][y];
            if (v != CELL_EMPTY && editor.solid_visible) {
                // Codes below CELL_EMPTY are special blocks and get no label; those above it are
                // tile numbers.
                if (v < CELL_EMPTY) {
                    if (BITMAP *image = cell_image(v)) masked_blit(image, canvas, 0, 0, px, py, TILE_SIZE, TILE_SIZE);
                } else {
                    if (BITMAP *image = tile_image(v)) masked_blit(image, canvas, 0, 0, px, py, TILE_SIZE, TILE_SIZE);
                    if (editor.labels_shown) draw_cell_text(canvas, px, py, "BT");
                }
            }
        }
    BITMAP *marker = data_bitmap(editor_data, ED_TELEPORT_MARKER);
    int number = 0;
    for (const Teleport &t : editor_map.teleports) {
        char text[16];
        // Both ends carry the same number, which is the position in the list: with 0, 1 and 2
        // placed, deleting 1 turns 2 into 1.
        snprintf(text, sizeof text, "%d", number++);
        const int ex = t.entrance_x * TILE_SIZE, ey = t.entrance_y * TILE_SIZE;
        const int dx = t.exit_x * TILE_SIZE, dy = t.exit_y * TILE_SIZE;
        if (marker) draw_sprite(canvas, marker, ex, ey);
        draw_cell_text(canvas, ex, ey, text);
        if (marker) draw_sprite_v_flip(canvas, marker, dx, dy);
        draw_cell_text(canvas, dx, dy, text);
    }
    if (BITMAP *start = data_bitmap(editor_data, ED_START_MARKER))
        blit(start, canvas, 0, 0, editor_map.start_x * TILE_SIZE, editor_map.start_y * TILE_SIZE, TILE_SIZE, TILE_SIZE);
    // Drawn last with a plain blit, so it covers the start marker if both share a cell.
    if (BITMAP *exit = data_bitmap(editor_data, ED_EXIT_MARKER))
        blit(exit, canvas, 0, 0, editor_map.exit_x * TILE_SIZE, editor_map.exit_y * TILE_SIZE, TILE_SIZE, TILE_SIZE);
}
