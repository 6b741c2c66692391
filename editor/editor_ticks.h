// The editor's 60 Hz logic tick counter: raised by the timer, lowered by the
// main loop.
#pragma once

#include <atomic>

extern std::atomic<int> editor_tick_counter;

// Installs the 60 Hz timer that feeds the counter (needs install_timer).
void install_editor_tick_timer();

// Time spent in a modal wait is not caught up.
inline void drop_editor_ticks() { editor_tick_counter.store(0); }

// Takes one pending tick if there is one.
inline bool take_editor_tick()
{
    int pending = editor_tick_counter.load();
    while (pending > 0)
        if (editor_tick_counter.compare_exchange_weak(pending, pending - 1)) return true;
    return false;
}
