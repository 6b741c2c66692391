// The level set screen, opened from the options menu: makes one of the sets
// found at start-up, or the default set, the current set.
#pragma once

#include "game/menu/confirm_window.h"
#include "game/menu/list_window.h"

class LevelSetScreen {
public:
    void open();
    bool step();
    void draw(BITMAP *target) const;
    // Carries out the choice; true when the screen closes.
    bool act();

    ListWindow list;
    // Asked first while a game is in progress: choosing a set ends it.
    ConfirmWindow confirm = ConfirmWindow::game_will_be_lost();

private:
    enum class Pending { none, close, choose };
    Pending pending_ = Pending::none;
    int chosen_ = 0;
};

// Modal; returns when a set was chosen or ESC was pressed.
void run_level_set_screen();
