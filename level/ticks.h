// The logic tick counter of both programs: raised by the 60 Hz timer, lowered
// by every loop that runs logic. Atomic, so the timer thread and the main
// thread never lose an update.
#pragma once

#include <atomic>

extern std::atomic<int> tick_counter;

// Installs the 60 Hz timer that feeds tick_counter (needs install_timer).
void install_tick_timer();

// Pending ticks are dropped, so time spent loading or in a modal screen is not
// caught up.
inline void drop_ticks() { tick_counter.store(0); }

// Takes one pending tick if there is one.
inline bool take_tick()
{
    int pending = tick_counter.load();
    while (pending > 0)
        if (tick_counter.compare_exchange_weak(pending, pending - 1)) return true;
    return false;
}

// Sleeps until a tick is pending, so a loop with nothing to do leaves the
// processor alone. A stop asked for by a signal is acted on here, in every
// loop of both programs. Without the tick timer (headless) it returns at once.
void wait_for_tick();
