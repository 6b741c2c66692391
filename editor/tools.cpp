/*
 * Answers what a tool paints and which picture stands for it from one constant table with a row
 * per special tool. The lookups go through look_of, except the one from cell code back to tool,
 * which scans the table itself. The tile tool has no row: its picture follows the tile selected in
 * the shared editor state.
 */
#include "editor/tools.h"

#include "level/cells.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "editor/editor_state.h"

namespace {

struct ToolLook {
    int tool;
    int cell_code;
    // Both image indexes count within the data file this flag chooses, so they must be changed
    // together with it.
    bool editor_image;  // from d_data.dat, else d_build_tiles.dat
    int image;
    int hover_image;
    bool masked_preview;
};

const ToolLook TOOL_LOOKS[] = {
    {TOOL_ALL_RESTRICTION, CELL_ALL_RESTRICTION, false, BUILD_ALL_RESTRICTION, BUILD_ALL_RESTRICTION, false},
    {TOOL_START, CELL_EMPTY, true, ED_START_MARKER, ED_START_MARKER, false},
    {TOOL_EXIT, CELL_EMPTY, true, ED_EXIT_MARKER, ED_EXIT_MARKER, false},
    {TOOL_ERASER, CELL_EMPTY, true, ED_ERASER, ED_ERASER_HOVER, false},
    {TOOL_STANDING_RESTRICTION, CELL_STANDING_RESTRICTION, false, BUILD_STANDING_RESTRICTION,
     BUILD_STANDING_RESTRICTION, false},
    {TOOL_DOWN_RESTRICTION, CELL_DOWN_RESTRICTION, false, BUILD_DOWN_RESTRICTION, BUILD_DOWN_RESTRICTION, false},
    {TOOL_UP_RESTRICTION, CELL_UP_RESTRICTION, false, BUILD_UP_RESTRICTION, BUILD_UP_RESTRICTION, false},
    {TOOL_TELEPORT, CELL_EMPTY, true, ED_TELEPORT_MARKER, ED_TELEPORT_MARKER, true},
    {TOOL_UP_BLOCK, CELL_UP_BLOCK, false, BUILD_UP_BLOCK, BUILD_UP_BLOCK, true},
    {TOOL_STANDING_BLOCK, CELL_STANDING_BLOCK, false, BUILD_STANDING_BLOCK, BUILD_STANDING_BLOCK, true},
    {TOOL_DOWN_BLOCK, CELL_DOWN_BLOCK, false, BUILD_DOWN_BLOCK, BUILD_DOWN_BLOCK, true},
    {TOOL_CRUMBLING, CELL_CRUMBLING, false, BUILD_CRUMBLING, BUILD_CRUMBLING, true},
    {TOOL_HORIZONTAL_TUNNEL, CELL_HORIZONTAL_TUNNEL, false, BUILD_HORIZONTAL_TUNNEL, BUILD_HORIZONTAL_TUNNEL, true},
    {TOOL_VERTICAL_TUNNEL, CELL_VERTICAL_TUNNEL, false, BUILD_VERTICAL_TUNNEL, BUILD_VERTICAL_TUNNEL, true},
};

// Gives nullptr for a tool without a row, which callers have to check before using the result.
const ToolLook *look_of(int tool)
{
    for (const ToolLook &t : TOOL_LOOKS)
        if (t.tool == tool) return &t;
    return nullptr;
}

BITMAP *image_of(const ToolLook *t, int index)
{
    return data_bitmap(t->editor_image ? editor_data : build_tiles_data, index);
}

} // namespace

int tool_cell_code(int tool)
{
    const ToolLook *t = look_of(tool);
    return t ? t->cell_code : CELL_EMPTY;
}

int tool_for_cell_code(int code)
{
    // Four rows carry CELL_EMPTY because their tools paint no code. Without this test an empty
    // cell would match the first of them, TOOL_START.
    if (code == CELL_EMPTY) return -1;
    for (const ToolLook &t : TOOL_LOOKS)
        if (t.cell_code == code) return t.tool;
    return -1;
}

BITMAP *tool_image(int tool)
{
    // Handled before the table, where the lookup would find nothing.
    if (tool == TOOL_TILE) return data_bitmap(tiles_data, editor.selected_tile);
    const ToolLook *t = look_of(tool);
    return t ? image_of(t, t->image) : nullptr;
}

// Unlike tool_image this has no case for TOOL_TILE, so that tool gives nullptr.
BITMAP *tool_hover_image(int tool)
{
    const ToolLook *t = look_of(tool);
    return t ? image_of(t, t->hover_image) : nullptr;
}

// A tool without a row, the tile tool included, counts as opaque.
bool tool_preview_masked(int tool)
{
    const ToolLook *t = look_of(tool);
    return t && t->masked_preview;
}
