// The main loop: one logic update per pending 60 Hz tick, with no cap on
// catching up, then one frame, for the rest of the run.
#pragma once

struct BITMAP;

// One logic tick of play, in the order of its steps.
void logic_update();

// One frame of play composed into the target (the back buffer).
void compose_frame(BITMAP *target);

// One pass of the main loop: every pending tick's logic, then the text box
// types its next character, then one frame composed and presented. Returns
// the number of logic updates run.
int main_loop_pass();

// Passes for the rest of the run, each after waiting for a tick, so a frame
// always follows the ticks it shows and an idle game sleeps.
[[noreturn]] void main_loop();
