#include "level/ticks.h"

#include <allegro.h>

#include "level/stop_signals.h"

std::atomic<int> tick_counter{0};

namespace {
void tick() { tick_counter.fetch_add(1); }
END_OF_FUNCTION(tick)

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
        rest(1);
    }
}
