// The map being edited: the fields of a map file, with the editor's own
// cleared values.
#pragma once

#include "level/map_file.h"

struct EditorMap : MapFields {
    EditorMap();

    // R and the start of every load: empty cells, no teleports, default
    // header. The current map (file_name) and the next map are kept, so the
    // map can still be saved under its name and keeps its place in a chain.
    void clear();
};

extern EditorMap editor_map;
