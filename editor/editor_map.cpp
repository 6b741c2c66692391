#include "editor_map.h"

#include "text_reader.h"

EditorMap editor_map;

EditorMap::EditorMap()
{
    file_name[0] = '\0';
    copy_text(next_map, sizeof next_map, "end");
    clear();
}

void EditorMap::clear()
{
    clear_cells();
    copy_text(name, sizeof name, "Enter Map Name");
    start_x = 0;
    start_y = 0;
    exit_x = MAP_W - 1;
    exit_y = MAP_H - 1;
    background = 0;
    scroll_vx = 0;
    scroll_vy = 0;
}
