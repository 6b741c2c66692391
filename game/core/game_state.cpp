#include "game/core/game_state.h"

int tutorial_lesson = -1;
int tutorial_step = 0;
int game_in_progress = 0;
int credits_running = 0;
int esc_latch = 0;
int confirm_latch = 0;

namespace {
bool never() { return false; }
} // namespace

bool (*text_box_showing)() = never;
bool (*movie_is_playing)() = never;
