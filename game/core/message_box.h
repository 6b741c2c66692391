// Messages the game shows and then goes on: a failed save, a damaged file.
// The graphics mode stays as it is, so the display is intact afterwards, and
// the time spent reading is not caught up.
#pragma once

// Formats the message (printf style), shows it with allegro_message and
// drops the pending ticks.
void show_message(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Sees every message shown, before it is shown; tests use it to read them.
// The game leaves it at no_message_observer.
extern void (*message_observer)(const char *text);
void no_message_observer(const char *text);
