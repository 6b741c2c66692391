// The tutorial menu: starts one of the four lessons, or goes back.
#pragma once

#include "game/menu/title_backdrop.h"

struct BITMAP;

constexpr int TUTORIAL_ENTRIES = 5;  // lessons 1..4, back

class TutorialMenu {
public:
    void open();
    bool step();
    void draw(BITMAP *target) const;
    bool act() { return true; }
    bool lesson_started() const { return started_; }

    int selection = 0;

private:
    MenuCursor cursor_;
    bool started_ = false;
};

// Modal; true when a lesson was started.
bool run_tutorial_menu();
