/*
 * Turns the current set, map and key bindings into a text file of one value per line, and back
 * again. Saving runs from the globals through current_save_game and write_save_file to disk.
 * Loading runs through read_save_file, which judges the lines before load_saved_game copies them
 * into the globals, the player's bindings and the level. The list in saved_games is a snapshot of
 * the folder that saving and loading leave alone, so a caller must run list_saved_games again to
 * see a change.
 */
#include "game/menu/saved_games.h"

#include <algorithm>
#include <allegro.h>
#include <cstdio>
#include <cstring>

#include "game/core/message_box.h"
#include "game/player/player.h"
#include "level/current_set.h"
#include "level/folder_list.h"
#include "level/level.h"
#include "level/safe_write.h"
#include "level/text_reader.h"
#include "level/ticks.h"

static_assert(SAVED_KEY_COUNT == ACTION_COUNT, "a saved game keeps every binding");

std::vector<SaveEntry> saved_games;

namespace {

constexpr const char *SAVE_FOLDER = "data/saves";
constexpr const char *SAVE_SUFFIX = ".nsv";
constexpr const char *SAVE_NAME_FORMAT = "data/saves/Save_%03d.nsv";

std::string map_path(const SaveGame &save) { return std::string(save.level_dir) + save.map_file; }

} // namespace

bool is_safe_level_dir(const char *dir)
{
    const size_t n = std::strlen(dir);
    if (n == 0 || dir[0] == '/' || dir[n - 1] != '/' || std::strchr(dir, '\\')) return false;
    for (const char *part = dir; *part;) {
        // The check for a final slash guarantees that strchr finds one for each part. In
        // "data/../x/" the second part is two characters long, both dots, so the folder is
        // refused; "..a/" has a part of three characters and passes.
        const char *slash = std::strchr(part, '/');
        if (slash - part == 2 && part[0] == '.' && part[1] == '.') return false;
        part = slash + 1;
    }
    return true;
}

bool write_save_file(const char *path, const SaveGame &save)
{
    std::string text;
    for (const char *line : {save.level_dir, save.map_file, save.set_name, save.first_map, save.set_file}) {
        text += line;
        text += '\n';
    }
    for (int k : save.keys) text += std::to_string(k) + '\n';
    // fputs returns a negative number on failure, and the lambda hands that on as false.
    return write_file_safely(path, [&](FILE *out) { return std::fputs(text.c_str(), out) >= 0; });
}

SaveFileRead read_save_file(const char *path, SaveGame &save)
{
    TextReader in(path);
    if (!in.is_open()) return SaveFileRead::not_opened;
    bool whole = true;
    // Each read stands to the left of && so that it runs even after an earlier one failed; in the
    // other order the remaining reads would be skipped.
    for (char *line : {save.level_dir, save.map_file, save.set_name, save.first_map, save.set_file})
        whole = in.read_line(line, TEXT_SIZE) && whole;
    for (int &k : save.keys) whole = in.read_int(k) && whole;
    // Bindings the key configuration could not have made (ESC, an F-key, a
    // key twice) would take the menu key or a key's second meaning away.
    if (!whole || !bindings_are_valid(save.keys) || !is_safe_level_dir(save.level_dir) || !is_plain_file_name(save.map_file) ||
        !is_plain_file_name(save.first_map))
        return SaveFileRead::damaged;
    return SaveFileRead::ok;
}

SaveGame current_save_game()
{
    SaveGame save;
    copy_text(save.level_dir, TEXT_SIZE, level_dir);
    copy_text(save.map_file, TEXT_SIZE, level.file_name);
    copy_text(save.set_name, TEXT_SIZE, level_set_name);
    copy_text(save.first_map, TEXT_SIZE, first_map);
    copy_text(save.set_file, TEXT_SIZE, level_set_file);
    for (int i = 0; i < SAVED_KEY_COUNT; i++) save.keys[i] = player.keys.scancodes[i];
    return save;
}

void list_saved_games()
{
    saved_games.clear();
    std::vector<std::string> paths;
    for (const FolderEntry &file : list_files(SAVE_FOLDER, SAVE_SUFFIX)) paths.push_back(file.path);
    // The three-digit padding makes name order the same as number order up to 999: Save_002 comes
    // before Save_010.
    std::sort(paths.begin(), paths.end());
    for (const std::string &path : paths) {
        SaveEntry entry;
        copy_text(entry.path, TEXT_SIZE, path.c_str());
        SaveGame save;
        if (read_save_file(entry.path, save) != SaveFileRead::ok) {
            copy_text(entry.map_title, TEXT_SIZE, DAMAGED_SAVE_TITLE);
        } else {
            copy_text(entry.set_name, TEXT_SIZE, save.set_name);
            MapHeader map;
            // Only a map that does not open counts as missing; with another read result the name
            // in the header is still shown.
            const bool found = read_map_header(map_path(save).c_str(), map) != MapReadResult::not_opened;
            copy_text(entry.map_title, TEXT_SIZE, found ? map.name : MISSING_MAP_TITLE);
        }
        saved_games.push_back(entry);
    }
}

std::string new_save_path()
{
    char path[TEXT_SIZE];
    // With Save_000 and Save_002 on disk, n stops at 1 and fills the gap.
    for (int n = 0;; n++) {
        std::snprintf(path, sizeof path, SAVE_NAME_FORMAT, n);
        if (!name_taken(path)) return path;
    }
}

bool save_game(const char *path)
{
    const bool written = write_save_file(path, current_save_game());
    if (!written) show_message("Could not save the save file!");
    drop_ticks();
    return written;
}

bool load_saved_game(const char *path, SaveGame *read)
{
    SaveGame save;
    switch (read_save_file(path, save)) {
    case SaveFileRead::not_opened: show_message("Could Not load save file:\n%s", path); return false;
    case SaveFileRead::damaged: show_message("This saved game is damaged:\n%s", path); return false;
    case SaveFileRead::ok: break;
    }
    MapHeader map;
    if (read_map_header(map_path(save).c_str(), map) == MapReadResult::not_opened) {
        show_message("Could Not load map!\n%s", map_path(save).c_str());
        return false;
    }
    // The refusals all come before this first write to shared state, which is what keeps a failed
    // load from changing half of it.
    copy_text(level_dir, sizeof level_dir, save.level_dir);
    copy_text(level_set_name, sizeof level_set_name, save.set_name);
    copy_text(first_map, sizeof first_map, save.first_map);
    copy_text(level_set_file, sizeof level_set_file, save.set_file);
    for (int i = 0; i < SAVED_KEY_COUNT; i++) player.keys.scancodes[i] = save.keys[i];
    // Read for its next map and its background, which the start-level window
    // shows; play enters the level chosen there.
    level.load(save.map_file);
    // A failed load returns earlier, so the caller's SaveGame is then left untouched.
    if (read) *read = save;
    return true;
}
