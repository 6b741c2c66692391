// One logic step of the editor and one frame.
#pragma once

#include "editor/editor_screen.h"

struct BITMAP;

// One logic tick: the quit window's input while it is open, the teleport
// destination wait while a teleport waits for it, else the global keys and
// the editing input.
void editor_logic_step();

// Composes a frame into editor_buffer; the teleport prompt is shown while a
// teleport waits for its destination.
void draw_editor_frame();

// Shows editor_buffer with the mouse pointer (show_editor_picture).
void present_editor_frame();
