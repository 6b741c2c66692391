// One reset of everything that makes up play, for the game, the simulator and
// the tests: what the first tick of a fresh run would find.
#pragma once

// Mox as constructed (his rule state with no action latch and no lesson's
// rules, the default key bindings, his images taken, no statistics); the
// movie stopped and its F3 latch clear; no lesson and no game in progress;
// the ESC and confirm latches clear; the text box empty; no block
// animations; every key of Allegro's key array up. The credits, a floor
// above, are the game's way into a map to end. Needs the datafiles for the
// images (without them the image pointers stay empty).
void reset_play_state();
