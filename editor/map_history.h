// Undo and redo over the map being edited, and whether it differs from the
// map as it was last saved or loaded. A step is a copy of the map's fields
// (about 3 KB); the map's own file name is not part of it, since only saving
// changes that.
#pragma once

#include "level/map_file.h"

// Steps kept for undo; older ones are dropped.
constexpr int UNDO_STEPS = 500;

// A fresh or loaded map: no steps to undo or redo, and the map as it stands
// counts as saved.
void reset_map_history();

// Once per logic step, when no stroke is open: whatever changed the map since
// the last step becomes one undo step and forgets the steps to redo.
void record_map_changes();

// Ctrl+Z and Ctrl+Y: false when there is no step to go to. Changes not yet
// recorded (a stroke still open) are recorded first.
bool undo_map_change();
bool redo_map_change();
int undo_steps();
int redo_steps();

// The map as it stands was written to its file.
void mark_map_saved();

// The map differs from the one last saved or loaded; undoing back to it
// makes the two the same again.
bool map_has_unsaved_changes();

// Two maps that would be written alike but for their own file names.
bool same_map(const MapFields &a, const MapFields &b);
