#include "editor/editor_state.h"

#include <allegro.h>

#include "editor/editor_map.h"

EditorState editor;

bool KeyLatch::pressed(int scancode)
{
    if (!key[scancode]) {
        held = false;
        return false;
    }
    if (held) return false;
    held = true;
    return true;
}

Layer &paint_layer() { return editor.paint_scenery ? editor_map.scenery : editor_map.solid; }
