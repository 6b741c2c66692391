/*
 * Raises an atomic counter 60 times a second from Allegro's timer callback.
 */
#include "editor_ticks.h"

#include <allegro.h>

std::atomic<int> editor_tick_counter{0};

namespace {
void tick_handler() { editor_tick_counter.fetch_add(1); }
} // namespace

void install_editor_tick_timer() { install_int_ex(tick_handler, BPS_TO_TIMER(60)); }
