#include "game/core/game_state.h"

int tutorial_lesson = -1;
int tutorial_step = 0;
int game_in_progress = 0;
int esc_latch = 0;
int confirm_latch = 0;

// Lessons are numbered from 1; no other number is ever set.
bool in_lesson() { return tutorial_lesson >= 1; }
