#include "level/ticks.h"

#include <allegro.h>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "level/stop_signals.h"

std::atomic<int> tick_counter{0};

namespace {
// The timer thread wakes a waiting loop once per tick; taking the lock
// between the count and the notice means a loop about to wait cannot miss it.
std::mutex tick_lock;
std::condition_variable tick_raised;

void tick()
{
    tick_counter.fetch_add(1);
    { std::lock_guard<std::mutex> hold(tick_lock); }
    tick_raised.notify_one();
}
END_OF_FUNCTION(tick)

// A stop asked for by a signal cannot wake the loop itself; the next tick
// does, and this bounds the wait should the timer ever stall.
constexpr std::chrono::milliseconds LONGEST_WAIT{50};

// Headless runs (tests, tools) have no timer: there is nothing to wait for.
bool timer_installed = false;
} // namespace

void install_tick_timer()
{
    LOCK_FUNCTION(tick);
    install_int_ex(tick, BPS_TO_TIMER(60));
    timer_installed = true;
}

void wait_for_tick()
{
    if (!timer_installed) return;
    for (;;) {
        act_on_stop_request();
        if (tick_counter.load() > 0) return;
        std::unique_lock<std::mutex> hold(tick_lock);
        tick_raised.wait_for(hold, LONGEST_WAIT, [] { return tick_counter.load() > 0; });
    }
}
