/*
 * Keeps the palette and the row of tool buttons in step with the shared editor state.
 * create_toolbar has to run first, as it gives the static buttons their images and places and sets
 * the tile count that picking and drawing rely on. Each tick toolbar_input turns clicks into a
 * page, a tool and a selected tile, and the drawing reads these back without changing them.
 * TOOL_TILE is the resting state: it has no button, and switching off another tool returns to it.
 */
#include "editor/toolbar.h"

#include <allegro.h>

#include "editor/editor_screen.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "editor/editor_button.h"
#include "editor/editor_state.h"
#include "editor/tools.h"

namespace {

constexpr int PALETTE_COLUMNS = 4;
constexpr int PALETTE_W = PALETTE_COLUMNS * TILE_SIZE;  // 128
constexpr int PALETTE_H = MAP_H * TILE_SIZE;            // 480
constexpr int TOOLBAR_Y = 520;
constexpr int TOOLBAR_STEP = 50;
constexpr int LABEL_OFFSET = 32;

// Left to right on the tool bar.
constexpr int TOOLBAR_ORDER[] = {
    TOOL_ALL_RESTRICTION, TOOL_STANDING_RESTRICTION, TOOL_DOWN_RESTRICTION, TOOL_UP_RESTRICTION, TOOL_EXIT,
    TOOL_START,           TOOL_ERASER,               TOOL_TELEPORT,         TOOL_UP_BLOCK,       TOOL_STANDING_BLOCK,
    TOOL_DOWN_BLOCK,      TOOL_CRUMBLING,            TOOL_HORIZONTAL_TUNNEL, TOOL_VERTICAL_TUNNEL,
};
constexpr int TOOLBAR_BUTTONS = sizeof TOOLBAR_ORDER / sizeof TOOLBAR_ORDER[0];

EditorButton tool_buttons[TOOLBAR_BUTTONS];
EditorButton previous_page;
EditorButton next_page;

// Gives -1 for a tool that has no button, such as TOOL_TILE.
int toolbar_index(int tool)
{
    for (int i = 0; i < TOOLBAR_BUTTONS; i++)
        if (TOOLBAR_ORDER[i] == tool) return i;
    return -1;
}

// Clicking the active tool again switches it off.
void choose_tool(int tool)
{
    editor.tool = editor.tool == tool ? TOOL_TILE : tool;
}

// Successive clicks go round three states: teleport tool on, the same tool deleting, back to
// tiles. The delete flag stays set on leaving, so the first step has to reset it.
void click_teleport_button()
{
    if (editor.tool != TOOL_TELEPORT) {
        editor.tool = TOOL_TELEPORT;
        editor.teleport_delete = false;
    } else if (!editor.teleport_delete) {
        editor.teleport_delete = true;
    } else {
        editor.tool = TOOL_TILE;
    }
}

void pick_from_palette()
{
    // Tests whether the button is down, not whether it was just pressed, so dragging over the
    // palette keeps picking. The bounds admit x from 0 to 127 and y from 0 to 479.
    if (!(mouse_b & 1) || pointer_x() < 0 || pointer_x() >= PALETTE_W || pointer_y() < 0 || pointer_y() >= PALETTE_H) return;
    const int column = pointer_x() / TILE_SIZE;
    const int row = pointer_y() / TILE_SIZE;
    // With 32-pixel tiles on page 0, the pointer at (70, 40) is in column 2, row 1, giving 2 + 4 *
    // 1 = tile 6.
    const int index = column + editor.palette_page + PALETTE_COLUMNS * row;
    // A cell after the last tile changes nothing, not even the current tool.
    if (index >= editor.tile_count) return;
    editor.tool = TOOL_TILE;
    editor.selected_tile = index;
    editor.highlight_column = column;
    editor.highlight_row = row;
}

const char *tool_label(int tool)
{
    if (editor.tool != tool) return "--";
    return tool == TOOL_TELEPORT && editor.teleport_delete ? "Del" : "On";
}

void draw_tool_preview(BITMAP *target)
{
    // The 32-pixel gap between the page buttons, placed at x 0 and 64, holds the preview.
    BITMAP *image = tool_image(editor.tool);
    if (!image) return;
    if (tool_preview_masked(editor.tool))
        masked_blit(image, target, 0, 0, TILE_SIZE, 480, TILE_SIZE, TILE_SIZE);
    else
        blit(image, target, 0, 0, TILE_SIZE, 480, TILE_SIZE, TILE_SIZE);
}

} // namespace

void create_toolbar()
{
    previous_page = EditorButton(data_bitmap(editor_data, ED_LEFT_ARROW_HOVER), data_bitmap(editor_data, ED_LEFT_ARROW_HOVER),
                                 data_bitmap(editor_data, ED_LEFT_ARROW));
    previous_page.place(0, 480);
    next_page = EditorButton(data_bitmap(editor_data, ED_RIGHT_ARROW_HOVER), data_bitmap(editor_data, ED_RIGHT_ARROW_HOVER),
                             data_bitmap(editor_data, ED_RIGHT_ARROW));
    next_page.place(64, 480);
    for (int i = 0; i < TOOLBAR_BUTTONS; i++) {
        const int tool = TOOLBAR_ORDER[i];
        tool_buttons[i] = EditorButton(tool_hover_image(tool), tool_hover_image(tool), tool_image(tool));
        // The 14 buttons start at x 0, 50 and so on up to 650.
        tool_buttons[i].place(TOOLBAR_STEP * i, TOOLBAR_Y);
    }
    // The last object of d_tiles.dat is never offered.
    const int objects = datafile_object_count(tiles_data);
    // An empty data file gives 0 here instead of -1.
    editor.tile_count = objects > 0 ? objects - 1 : 0;
}

void update_toolbar_looks()
{
    previous_page.update_look();
    next_page.update_look();
    for (EditorButton &b : tool_buttons) b.update_look();
}

void toolbar_input()
{
    // Only a full page leads on to another one.
    if (next_page.clicked() && datafile_object_count(tiles_data) >= editor.palette_page + PALETTE_PAGE_SIZE)
        editor.palette_page += PALETTE_PAGE_SIZE;
    // palette_page is the index of the page's first tile, not a page number, so it moves by whole
    // pages and stops at 0.
    if (previous_page.clicked() && editor.palette_page != 0) editor.palette_page -= PALETTE_PAGE_SIZE;

    // Comes after the page buttons, so a pick in the same tick already counts from the new page.
    pick_from_palette();

    bool any_click = false;
    for (int i = 0; i < TOOLBAR_BUTTONS; i++) {
        if (!tool_buttons[i].clicked()) continue;
        any_click = true;
        if (TOOLBAR_ORDER[i] == TOOL_TELEPORT)
            click_teleport_button();
        else
            choose_tool(TOOLBAR_ORDER[i]);
    }
    // Reached when a click switched a tool off: the choice falls back to the first tile. Without
    // any_click, a tile just picked from the palette would be reset as well.
    if (any_click && editor.tool == TOOL_TILE) editor.selected_tile = 0;
}

void draw_palette_and_toolbar(BITMAP *target)
{
    for (int k = 0; k < PALETTE_PAGE_SIZE; k++) {
        const int index = editor.palette_page + k;
        // The last page may be only partly filled.
        if (index >= editor.tile_count) break;
        BITMAP *tile = data_bitmap(tiles_data, index);
        if (tile)
            blit(tile, target, 0, 0, TILE_SIZE * (k % PALETTE_COLUMNS), TILE_SIZE * (k / PALETTE_COLUMNS), TILE_SIZE,
                 TILE_SIZE);
    }
    // The frame marks a palette cell, which has a meaning only while tiles are being painted.
    if (editor.tool == TOOL_TILE) {
        const int x = TILE_SIZE * editor.highlight_column;
        const int y = TILE_SIZE * editor.highlight_row;
        const int red = makecol(255, 0, 0);
        // Three nested outlines, each one pixel further in, make a thick frame.
        for (int i = 0; i < 3; i++) rect(target, x + i, y + i, x + TILE_SIZE - i, y + TILE_SIZE - i, red);
    }
    previous_page.draw(target);
    draw_tool_preview(target);
    next_page.draw(target);
    for (int i = 0; i < TOOLBAR_BUTTONS; i++) {
        tool_buttons[i].draw(target);
        textprintf_ex(target, font, tool_buttons[i].x() + LABEL_OFFSET, TOOLBAR_Y, makecol(0, 0, 0), -1, "%s",
                      tool_label(TOOLBAR_ORDER[i]));
    }
}

// Points into the static array, so the caller must not delete it.
EditorButton *tool_button(int tool)
{
    const int i = toolbar_index(tool);
    return i >= 0 ? &tool_buttons[i] : nullptr;
}

EditorButton &previous_page_button() { return previous_page; }
EditorButton &next_page_button() { return next_page; }
