// The "Are You Sure?" window that ESC opens: "Yes" quits, "No" goes back.
#pragma once

struct BITMAP;

// Per tick while the window is open.
void quit_window_input();

void draw_quit_window(BITMAP *target);
