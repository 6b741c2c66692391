#include "editor/editor_shutdown.h"

#include <allegro.h>
#include <cstdlib>

#include "level/datafiles.h"
#include "editor/editor_map.h"
#include "editor/editor_screen.h"
#include "editor/editor_settings.h"
#include "editor/editor_state.h"
#include "editor/test_play.h"

void editor_shutdown(int status)
{
    end_test_play();  // no child outlives the editor
    release_editor_screen();  // first: a GUI left by a stop may still draw into the buffer
    if (editor_buffer) destroy_bitmap(editor_buffer);
    editor_buffer = nullptr;
    if (editor_canvas) destroy_bitmap(editor_canvas);
    editor_canvas = nullptr;
    unload_editor_datafiles();
    editor_map.teleports.clear();
    write_editor_settings(EDITOR_SETTINGS_FILE, editor.stored_mode_id);
    std::exit(status);
}
