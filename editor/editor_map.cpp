/*
 * Construction sets two names itself, then shares clear() with later resets for the rest.
 */
#include "editor/editor_map.h"

#include "level/text_reader.h"

EditorMap editor_map;

EditorMap::EditorMap()
{
    file_name[0] = '\0';
    copy_text(next_map, sizeof next_map, "end");
    clear();
}

void EditorMap::clear()
{
    clear_map(0, 0);
    copy_text(name, sizeof name, "Enter Map Name");
}
