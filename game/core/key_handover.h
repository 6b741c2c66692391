// Keys held at a hand-over: when a screen (a menu, a story scene, the
// statistics, a message) closes, every key still down is marked, and play
// ignores a marked key until it has been seen up. So Space held through the
// end of the story does not build a block at the first map's start.
#pragma once

// Marks every key that is down now; keys that are up are unmarked.
void hand_over_keys();

// The key is down and was not held through the last hand-over. Seeing it up
// clears its mark. Scancodes outside Allegro's key array read as up.
bool fresh_key_down(int scancode);

// Unmarks every key.
void forget_held_keys();
