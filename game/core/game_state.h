// Global game state shared by the subsystems. Flags hold 0 (off) or -1 (on).
#pragma once

extern int tutorial_lesson;    // -1, or the running lesson 1..4 (set_tutorial_lesson)
extern int tutorial_step;
extern int game_in_progress;   // a game has been started (the menu offers Resume)
extern int esc_latch;          // shared by every loop that reacts to ESC
extern int confirm_latch;      // shared by every menu's confirm keys

// A tutorial lesson runs. The rules never ask: a lesson's start sets what
// they need on Mox's state.
bool in_lesson();
