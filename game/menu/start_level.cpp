/*
 * Lists the levels a loaded game may resume at and lets the player enter one. build_start_levels
 * must run first, since it fills start_levels and start_set_missing, which the window then reads.
 * The window copies the titles into its list, and a choice is turned back into a map by its index.
 */
#include "game/menu/start_level.h"

#include <algorithm>
#include <allegro.h>
#include <cstring>
#include <string>

#include "game/core/audio.h"
#include "game/core/game_state.h"
#include "game/core/map_entry.h"
#include "game/menu/run_screen.h"
#include "level/current_set.h"
#include "level/data_index.h"
#include "level/level_sets.h"
#include "level/text_reader.h"

std::vector<StartLevel> start_levels;
int start_set_missing = 0;

void build_start_levels(const char *stop_name, const char *saved_map)
{
    start_levels.clear();
    start_set_missing = 0;
    std::vector<StartLevel> kept;
    const ChainEnd end = walk_chain(level_dir, first_map, [&](const char *name) {
        // Stopping before the map is added keeps the saved map's next map, not yet reached, out of
        // the list.
        if (std::strcmp(name, stop_name) == 0) return false;
        MapHeader header;
        if (read_map_header((std::string(level_dir) + name).c_str(), header) != MapReadResult::not_opened) {
            // The name the chain reached the map by, which is known to open,
            // rather than the map's own idea of its name.
            StartLevel entry;
            copy_text(entry.title, sizeof entry.title, header.name);
            copy_text(entry.map_file, sizeof entry.map_file, name);
            kept.push_back(entry);
        }
        return true;
    });
    // The chain's last map is followed by "end" itself.
    const bool reached = end == ChainEnd::stopped || (end == ChainEnd::end && std::strcmp(stop_name, "end") == 0);
    // A broken chain leaves the list empty and only the flag set, so the maps gathered so far are
    // not offered.
    if (!reached) {
        start_set_missing = -1;
        return;
    }
    // Reversed, so a walk over a, b, c that stops at d lists c, b, a.
    start_levels.assign(kept.rbegin(), kept.rend());
    // A chain whose first map is the saved map's next map: the walk stops
    // before it begins, yet the saved map itself can always be played.
    MapHeader header;
    if (start_levels.empty() && saved_map &&
        read_map_header((std::string(level_dir) + saved_map).c_str(), header) != MapReadResult::not_opened) {
        StartLevel entry;
        copy_text(entry.title, sizeof entry.title, header.name);
        copy_text(entry.map_file, sizeof entry.map_file, saved_map);
        start_levels.push_back(entry);
    }
}

void StartLevelWindow::open()
{
    std::vector<ListEntry> entries;
    for (const StartLevel &s : start_levels) entries.push_back({s.title, ""});
    list.open(entries, "", "", false, &confirm_latch, ListEscape::through_latch);
    result_ = StartLevelResult::cancelled;
}

bool StartLevelWindow::step()
{
    const ListChoice choice = list.step();
    if (choice.result == ListResult::cancelled) {
        result_ = StartLevelResult::cancelled;
        return true;
    }
    if (choice.result != ListResult::chosen) return false;
    play_sound(SOUND_MENU_SELECT);
    // Tested before the empty list, because a missing set also leaves start_levels empty and must
    // close the window with its own result.
    if (start_set_missing) {
        result_ = StartLevelResult::set_missing;
        return true;
    }
    // Marks the confirm key as already held, so the press that chose the level does not count as a
    // new one.
    confirm_latch = -1;
    if (start_levels.empty()) return false;
    // The index fits because open added the entries in the order of start_levels; the vector must
    // not be rebuilt while the window is open.
    enter_map(MapEntry::loaded_game, start_levels[choice.index].map_file);
    result_ = StartLevelResult::chosen;
    return true;
}

void StartLevelWindow::draw(BITMAP *target) const
{
    list.draw(target, "Select Start Level", "Pick a level to start from", start_set_missing ? &notice_ : nullptr);
}

StartLevelResult run_start_level_window()
{
    StartLevelWindow window;
    window.open();
    run_screen(window);
    return window.result();
}
