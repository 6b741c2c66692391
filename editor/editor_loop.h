// One logic step of the editor and one frame.
#pragma once

struct BITMAP;

// One logic tick: the quit window's input while it is open, the teleport
// destination wait while a teleport waits for it, else the global keys and
// the editing input.
void editor_logic_step();

// Composes a frame into editor_buffer; the teleport prompt is shown while a
// teleport waits for its destination.
void draw_editor_frame();

// Copies editor_buffer, with the mouse pointer, to the screen: only the band
// of rows that differ from what the screen shows, so an unchanged frame (the
// editor at rest) costs neither a colour conversion nor the X server.
void present_editor_frame();

// The rows top .. bottom - 1 of frame hold every row that differs from shown
// (same size and depth); top == bottom when none does.
struct RowBand {
    int top, bottom;
};
RowBand changed_rows(BITMAP *frame, BITMAP *shown);
