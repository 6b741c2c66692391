// The options menu: effect and music volume, the screen mode, and the way to
// the key configuration, the level set screen and the Erase Saved Game
// screen. Leaving it writes data/settings.txt.
#pragma once

#include "game/menu/title_backdrop.h"

struct BITMAP;

constexpr int OPTIONS_ITEMS = 7;
enum OptionsItem { OPTION_SOUND = 0, OPTION_MUSIC = 1, OPTION_SCREEN_MODE = 2, OPTION_KEYS = 3,
                   OPTION_LEVEL_SET = 4, OPTION_ERASE = 5, OPTION_BACK = 6 };

class OptionsMenu {
public:
    void open();
    bool step();
    void draw(BITMAP *target) const;
    bool act();

    int item = OPTION_SOUND;

private:
    MenuCursor cursor_;
    int left_latch_ = 0, right_latch_ = 0;
    bool pending_ = false;
};

// Modal; opened from the main menu.
void options_menu();
