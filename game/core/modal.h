// The one modal loop: every modal screen (menus, story scenes, the statistics
// screen, the transition) is a step function and a draw function, and this
// helper runs them the way the main loop runs the game.
#pragma once

#include <functional>

struct BITMAP;

struct ModalScreen {
    // One logic tick; returns true when the screen is done. Never draws.
    std::function<bool()> step;
    // Draws the screen's frame into the back buffer. Changes no state.
    std::function<void(BITMAP *target)> draw;
    // Optional: the frame's one change of state, once per pass after the
    // ticks and before the draw (a text box types its next character here,
    // as in the main loop).
    std::function<void()> frame_step = nullptr;
    // Most screens stop stepping once done. A screen whose steps must all run,
    // such as one that draws a random number each tick, keeps stepping on the
    // ticks left in the pass after it says done.
    bool steps_every_pending_tick = false;
    // Play that follows a screen ignores the keys still held as it closes,
    // until each is let go. A wipe within play hands nothing over.
    bool hands_over_keys = true;
};

// One pass: the step once per pending tick of tick_counter, then the frame
// step, then one frame drawn into the back buffer and presented. Once the step says done, the
// pass's remaining ticks are used up without stepping, unless the screen asks
// for every tick (time spent in a modal screen is never caught up). Returns
// whether the screen is done.
bool modal_pass(const ModalScreen &screen);

// Runs passes until the screen is done, each after waiting for a tick, then
// hands the keys over (unless the screen says not to).
void run_modal(const ModalScreen &screen);
