// One logic step of the editor and one frame.
#pragma once

struct BITMAP;

// Composed every frame, then copied to the screen.
extern BITMAP *editor_buffer;  // SCREEN_W x SCREEN_H
extern BITMAP *editor_canvas;  // the map, 640x480

// One logic tick: the quit window's input while it is open, the teleport
// destination wait while a teleport waits for it, else the global keys and
// the editing input.
void editor_logic_step();

// Composes a frame into editor_buffer; the teleport prompt is shown while a
// teleport waits for its destination.
void draw_editor_frame();

// Copies editor_buffer, with the mouse pointer, to the screen.
void present_editor_frame();
