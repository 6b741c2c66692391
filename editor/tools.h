// What each editing tool writes and how it looks.
#pragma once

struct BITMAP;

// The special cell code a tool paints into the solid layer, or CELL_EMPTY for
// the tools that paint no fixed code (tile, eraser, start, exit, teleport).
int tool_cell_code(int tool);

// The tool that paints a special cell code, or -1 for any other code.
int tool_for_cell_code(int code);

// The tool's image on its button, in the preview and on the canvas.
BITMAP *tool_image(int tool);
// The eraser's button shows another image when hovered or pressed.
BITMAP *tool_hover_image(int tool);

// The preview of these tools is drawn masked, the others opaque.
bool tool_preview_masked(int tool);
