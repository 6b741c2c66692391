#include "game/core/game_state.h"

int tutorial_lesson = -1;
int tutorial_step = 0;
int game_in_progress = 0;
int esc_latch = 0;
int confirm_latch = 0;

bool no_text_box_message() { return false; }
bool no_movie_playing() { return false; }

bool (*text_box_showing)() = no_text_box_message;
bool (*movie_is_playing)() = no_movie_playing;
