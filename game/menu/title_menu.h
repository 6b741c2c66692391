// The title screen's main menu: new game, resume, Load Game, the tutorial
// menu, options and quit, over the title backdrop.
#pragma once

#include "game/menu/confirm_window.h"
#include "game/menu/title_backdrop.h"

struct BITMAP;

// Entries, by their row in the six-row picture.
enum MainMenuEntry { MENU_NEW_GAME = 0, MENU_RESUME = 1, MENU_LOAD = 2, MENU_TUTORIALS = 3, MENU_OPTIONS = 4,
                     MENU_QUIT = 5 };

class MainMenu {
public:
    // A new visit: the selection on Resume (New Game with no game in
    // progress), the confirmation closed on No, the latches clear.
    void open();
    bool step();
    void draw(BITMAP *target) const;
    // Carries out the chosen entry; true when the menu closes and play goes on.
    bool act();

    int selection = MENU_RESUME;
    ConfirmWindow confirm = ConfirmWindow::game_will_be_lost();

private:
    enum class Pending { none, new_game, resume, load, tutorials, tutorials_confirmed, options, quit };
    void choose();
    void ask_or(Pending what);
    int first_entry() const;

    MenuCursor cursor_;
    Pending pending_ = Pending::none;
};

// A new game: the default set from level1.map, or the chosen set from its
// first map, after the story introduction.
void start_new_game();

// Modal; returns when the game is to run.
void run_main_menu();
