// The start-level window: after a saved game is read, the levels of its
// chain from the set's first map up to the saved one, most recent first, so
// a loaded game can be resumed at any level already reached.
#pragma once

#include <vector>

#include "game/menu/confirm_window.h"
#include "game/menu/list_window.h"
#include "level/map_file.h"

struct StartLevel {
    char title[TEXT_SIZE] = "";     // line 1 of the map
    char map_file[TEXT_SIZE] = "";  // the map's file name in the chain
};

// Entry 0 is the level being played, the last one the set's first map.
extern std::vector<StartLevel> start_levels;
// Set when the walk from the first map never came to the saved map: a map
// of the chain is missing, the chain loops, or it ends first.
extern int start_set_missing;

// Walks the current set's chain from first_map until the map named
// stop_name (the saved map's next map). When the walk lists nothing, the
// saved map (a file name in level_dir), when given, is the one entry.
void build_start_levels(const char *stop_name, const char *saved_map = nullptr);

enum class StartLevelResult { chosen, set_missing, cancelled };

class StartLevelWindow {
public:
    void open();
    bool step();
    void draw(BITMAP *target) const;
    bool act() { return true; }
    StartLevelResult result() const { return result_; }

    ListWindow list;

private:
    ConfirmWindow notice_ = ConfirmWindow::set_does_not_exist();
    StartLevelResult result_ = StartLevelResult::cancelled;
};

// Opens the window on the entries built last; chosen means the map is
// entered, as a loaded game.
StartLevelResult run_start_level_window();
