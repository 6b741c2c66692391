// Global game state shared by the subsystems. Flags hold 0 (off) or -1 (on).
#pragma once

extern int tutorial_lesson;    // -1, or the running lesson 1..4
extern int tutorial_step;
extern int game_in_progress;   // a game has been started (the menu offers Resume)
extern int esc_latch;          // shared by every loop that reacts to ESC
extern int confirm_latch;      // shared by every menu's confirm keys

// Queries into higher floors, set by the spine at start-up so the player
// rules need not include the text box or the movie player. Until then they
// answer with the named defaults below.
extern bool (*text_box_showing)();  // the text box shows a message
extern bool (*movie_is_playing)();  // a movie drives Mox
bool no_text_box_message();
bool no_movie_playing();
