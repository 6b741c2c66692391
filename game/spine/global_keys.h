// The keys that work during play: ESC (main menu), save, restart, undo
// (Backspace), hint (H), next song and F1 (screenshot). Checked once per logic tick of the main loop.
#pragma once

extern int music_latch;       // the next-song key acts once per press
extern int screenshot_latch;  // F1 acts once per press

void handle_global_keys();
