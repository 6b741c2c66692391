// The level set screen, opened from the options menu: makes one of the sets
// found at start-up, or the default set, the current set.
#pragma once

#include "game/menu/list_window.h"

class LevelSetScreen {
public:
    void open();
    bool step();
    void draw(BITMAP *target) const;
    bool act() { return true; }

    ListWindow list;
};

// Modal; returns when a set was chosen or ESC was pressed.
void run_level_set_screen();
