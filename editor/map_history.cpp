/*
 * Keeps whole-map copies in two stacks and finds edits by comparing the live map with `recorded`.
 * Undo and redo move copies between the stacks by way of `recorded`, while `saved` is a separate
 * copy used only to tell whether the map needs saving.
 */
#include "editor/map_history.h"

#include <cstring>
#include <deque>

#include "editor/editor_map.h"

namespace {

struct MapHistory {
    std::deque<MapFields> undo;  // oldest first
    std::deque<MapFields> redo;  // the next step to redo last
    MapFields recorded;          // the map as of the last recorded step
    MapFields saved;             // the map as last saved or loaded
};

MapHistory history;

bool same_teleport(const Teleport &a, const Teleport &b)
{
    return a.entrance_x == b.entrance_x && a.entrance_y == b.entrance_y && a.exit_x == b.exit_x &&
           a.exit_y == b.exit_y;
}

// Puts a step back into the map; the file name stays the one saved under.
void restore(const MapFields &step)
{
    char file_name[sizeof editor_map.file_name];
    std::memcpy(file_name, editor_map.file_name, sizeof file_name);
    static_cast<MapFields &>(editor_map) = step;
    std::memcpy(editor_map.file_name, file_name, sizeof file_name);
    // Without this the next record_map_changes would take the undo itself for a new edit. The
    // step's older file name does no harm here, as same_map does not compare it.
    history.recorded = step;
}

void push_undo(const MapFields &step)
{
    history.undo.push_back(step);
    if (history.undo.size() > static_cast<size_t>(UNDO_STEPS)) history.undo.pop_front();
}

} // namespace

bool same_map(const MapFields &a, const MapFields &b)
{
    // Compared as strings, so bytes left behind the terminator do not count as a change.
    if (std::strcmp(a.name, b.name) != 0 || std::strcmp(a.next_map, b.next_map) != 0) return false;
    if (a.start_x != b.start_x || a.start_y != b.start_y || a.exit_x != b.exit_x || a.exit_y != b.exit_y ||
        a.background != b.background || a.scroll_vx != b.scroll_vx || a.scroll_vy != b.scroll_vy)
        return false;
    if (std::memcmp(a.solid, b.solid, sizeof a.solid) != 0 || std::memcmp(a.scenery, b.scenery, sizeof a.scenery) != 0)
        return false;
    // The sizes must match before one index can serve both lists. The same teleports in another
    // order count as a change.
    if (a.teleports.size() != b.teleports.size()) return false;
    for (size_t i = 0; i < a.teleports.size(); i++)
        if (!same_teleport(a.teleports[i], b.teleports[i])) return false;
    return true;
}

void reset_map_history()
{
    history.undo.clear();
    history.redo.clear();
    history.recorded = editor_map;
    history.saved = editor_map;
}

void record_map_changes()
{
    if (same_map(editor_map, history.recorded)) return;
    push_undo(history.recorded);
    history.redo.clear();
    history.recorded = editor_map;
}

bool undo_map_change()
{
    record_map_changes();
    if (history.undo.empty()) return false;
    // Pushed before restore overwrites it. With A in undo and B on the map, B goes to redo and A
    // becomes both map and `recorded`.
    history.redo.push_back(history.recorded);
    restore(history.undo.back());
    history.undo.pop_back();
    return true;
}

bool redo_map_change()
{
    // An edit not yet recorded clears the redo steps here, so the call then returns false.
    record_map_changes();
    if (history.redo.empty()) return false;
    // Goes straight to push_undo, because recording it as an ordinary change would clear the steps
    // still to redo.
    push_undo(history.recorded);
    restore(history.redo.back());
    history.redo.pop_back();
    return true;
}

int undo_steps() { return static_cast<int>(history.undo.size()); }
int redo_steps() { return static_cast<int>(history.redo.size()); }

void mark_map_saved() { history.saved = editor_map; }

bool map_has_unsaved_changes() { return !same_map(editor_map, history.saved); }
