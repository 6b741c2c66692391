#include "level/ticks.h"

#include <allegro.h>

std::atomic<int> tick_counter{0};

namespace {
void tick() { tick_counter.fetch_add(1); }
END_OF_FUNCTION(tick)
} // namespace

void install_tick_timer()
{
    LOCK_FUNCTION(tick);
    install_int_ex(tick, BPS_TO_TIMER(60));
}
