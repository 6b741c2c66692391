#include "editor/editor_state.h"

#include "editor/editor_map.h"

EditorState editor;

Layer &paint_layer() { return editor.paint_scenery ? editor_map.scenery : editor_map.solid; }
