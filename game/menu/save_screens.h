// The three screens on the saved games: Save Game (from play), Load Game
// (from the main menu, followed by the start-level window) and Erase Saved
// Game (from the options menu).
#pragma once

#include "game/core/game_state.h"
#include "game/menu/confirm_window.h"
#include "game/menu/list_window.h"

class SaveScreen {
public:
    void open();
    bool step();
    void draw(BITMAP *target) const;
    bool act();

    ListWindow list;
    ConfirmWindow confirm = ConfirmWindow::are_you_sure(&enter_latch_);

private:
    enum class Pending { none, new_save, overwrite, close };
    int enter_latch_ = 0;  // this screen's own Enter latch
    Pending pending_ = Pending::none;
    int chosen_ = 0;
};

class LoadScreen {
public:
    void open();
    bool step();
    void draw(BITMAP *target) const;
    bool act();
    bool loaded() const { return loaded_; }

    ListWindow list;

private:
    enum class Pending { none, load, close };
    Pending pending_ = Pending::none;
    int chosen_ = 0;
    bool loaded_ = false;
};

class EraseScreen {
public:
    void open();
    bool step();
    void draw(BITMAP *target) const;
    bool act();

    ListWindow list;
    ConfirmWindow confirm = ConfirmWindow::are_you_sure(&confirm_latch);

private:
    enum class Pending { none, erase, close };
    Pending pending_ = Pending::none;
    int chosen_ = 0;
};

// Modal; returns when the player presses ESC.
// The listed saved games as the three screens show them: "%d: %s" with the
// position and the map's title, and "Level Set: %s" under it.
std::vector<ListEntry> saved_game_entries();

void run_save_screen();
// Modal; true when a saved game was loaded and its start level chosen.
bool run_load_screen();
// Modal; returns to the options menu.
void run_erase_screen();
