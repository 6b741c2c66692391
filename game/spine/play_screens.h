// The screens play hands over to. Each entry starts as the real screen, so
// every call site is one line and a test can put its own in to see what
// opened.
#pragma once

struct PlayScreens {
    void (*logo)();          // start-up, before the main menu
    void (*main_menu)();     // start-up, ESC in play, after a lesson or the credits; returns when play goes on
    void (*save_menu)();     // the save key in play
    void (*stats_screen)();  // after every completed level outside the lessons
    void (*ending)();        // after a map whose next map is "end"
};

extern PlayScreens play_screens;

// The table as the game starts with it.
PlayScreens default_play_screens();
