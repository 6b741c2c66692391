// The two fixed keys that help a player in play: Backspace takes the map
// back to the last moment Mox was at rest (one moment a press, back to where
// he entered the map), and H asks for a hint. A binding that uses either key
// wins, and that help is off then.
#pragma once

extern int undo_latch;  // Backspace acts once per press
extern int hint_latch;  // H acts once per press

// No binding takes the key.
bool fixed_key_free(int scancode);

// Normal play on an ordinary map: not in a lesson, a movie or the credits,
// and not while Mox leaves the map (a restart's vanish, the exit).
bool help_allowed();

// The Backspace press, among the global keys. True when a moment was taken
// back.
bool undo_key();

// The H press, among the global keys: not while the text box shows a
// message.
bool hint_key();

// After each tick of play: keeps the moment if Mox is at rest, then lets the
// hints take their turn.
void help_after_tick();
