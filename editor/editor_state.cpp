/*
 * Defines the editor's shared state; both bitmaps stay null until start-up creates them.
 */
#include "editor/editor_state.h"

#include "editor/editor_map.h"

EditorState editor;
BITMAP *editor_buffer = nullptr;
BITMAP *editor_canvas = nullptr;

Layer &paint_layer() { return editor.paint_scenery ? editor_map.scenery : editor_map.solid; }
