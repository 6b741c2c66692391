// How every menu screen runs on the one modal loop. A screen's step changes
// state only; when something must happen outside a tick (another screen, a
// message box, a file written) the step says so by returning true, and the
// screen's act() does it and tells whether the screen closes. Otherwise
// the screen goes on stepping with its state as it was.
#pragma once

#include "game/core/modal.h"

template <class Screen>
void run_screen(Screen &shown)
{
    for (;;) {
        run_modal({[&] { return shown.step(); }, [&](BITMAP *target) { shown.draw(target); }});
        if (shown.act()) return;
    }
}
