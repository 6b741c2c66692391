#include "editor/editor_files.h"

#include <allegro.h>
#include <cstdio>
#include <cstring>
#include <string>

#include "editor/editor_map.h"
#include "editor/editor_modal.h"
#include "editor/editor_state.h"
#include "level/level_sets.h"
#include "editor/properties.h"
#include "level/text_reader.h"

namespace {

// Says that a file could not be written, so a failed save is never mistaken
// for a saved one.
void report_write_failure(const char *title, const char *what, const char *path)
{
    show_message({title, what, path});
}

// Cuts path after its last '/', leaving its directory ("" without one: the
// working directory).
void cut_to_directory(char *path)
{
    char *slash = std::strrchr(path, '/');
    if (slash)
        slash[1] = '\0';
    else
        path[0] = '\0';
}

} // namespace

void save_map()
{
    copy_text(editor.map_file_path, sizeof editor.map_file_path, editor.last_loaded_path);
    if (!editor_modal.select_file(" SAVING ", "Save as?", editor.map_file_path, sizeof editor.map_file_path, "map"))
        return;
    copy_text(editor_map.file_name, sizeof editor_map.file_name, get_filename(editor.map_file_path));
    if (!write_map_file(editor.map_file_path, editor_map))
        report_write_failure(" SAVING ", "Could Not save map!", editor.map_file_path);
}

void load_map()
{
    if (!editor_modal.select_file(" LOADING ", "Load?", editor.map_file_path, sizeof editor.map_file_path, "map"))
        return;
    editor_map.clear();
    copy_text(editor.last_loaded_path, sizeof editor.last_loaded_path, editor.map_file_path);
    if (read_map_file(editor.map_file_path, editor_map) == MapReadResult::damaged)
        show_message({" LOADING ", "This map is damaged: its teleports are left out.", editor.map_file_path});
}

void compile_level_set()
{
    const char *title = " Level Set Creator ";
    editor_modal.clear_screen();
    editor_modal.show_line(0, 0, title);
    if (!editor_modal.select_file(title, "First map?", editor.map_file_path, sizeof editor.map_file_path, "map"))
        return;

    char first[TEXT_SIZE];
    copy_text(first, sizeof first, get_filename(editor.map_file_path));
    // The shared path keeps the directory, so the next selector opens there.
    cut_to_directory(editor.map_file_path);
    char dir[FILE_PATH_SIZE];
    copy_text(dir, sizeof dir, editor.map_file_path);

    // Escape is looked at once each map has been read, so a missing map is
    // reported even while Escape is held.
    const ChainEnd end = walk_chain(
        dir, first,
        [&dir](const char *map_name) {
            const std::string line = "Processing: " + std::string(dir) + map_name + "               ";
            editor_modal.show_line(0, 10, line.c_str());
            return true;
        },
        nullptr, 0,
        [] {
            if (!key[KEY_ESC]) return true;
            editor_modal.wait_key_up(KEY_ESC);
            return false;
        });
    if (end == ChainEnd::stopped) return;
    // A missing map, and a chain that comes back to a map it passed, which
    // would never reach "end".
    if (end != ChainEnd::end) {
        editor_modal.show_line(0, 20, "Level Set Did Not Compile! Aborting!");
        editor_modal.show_line(0, 30, "Press Any Key");
        editor_modal.wait_for_key();
        return;
    }

    editor_modal.show_line(0, 20, " Name your level set ");
    edit_level_set_name();
    char set_path[FILE_PATH_SIZE] = "";
    if (!editor_modal.select_file(title, "Save loader as?", set_path, sizeof set_path, "nls")) return;
    if (!write_level_set_file(set_path, first, editor.level_set_name))
        report_write_failure(title, "Could Not save level set!", set_path);
}
