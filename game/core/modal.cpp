/*
 * Runs a modal screen as repeated passes, each spending the pending ticks and ending in one
 * presented frame.
 */
#include "game/core/modal.h"

#include "game/core/back_buffer.h"
#include "game/core/key_handover.h"
#include "level/ticks.h"

bool modal_pass(const ModalScreen &screen)
{
    bool done = false;
    // With step first in the ||, a later false cannot undo done.
    while (take_tick())
        if (!done || screen.steps_every_pending_tick) done = screen.step() || done;
    if (screen.frame_step) screen.frame_step();
    screen.draw(back_buffer);
    present_frame();
    return done;
}

void run_modal(const ModalScreen &screen)
{
    do {
        wait_for_tick();
    } while (!modal_pass(screen));
    if (screen.hands_over_keys) hand_over_keys();
}
