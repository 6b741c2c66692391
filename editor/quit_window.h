// The "Are You Sure?" window that ESC opens: "Yes" quits, "No" goes back.
#pragma once

struct BITMAP;

// The window's close button (set_close_button_callback): only raises a flag,
// which the next editing step takes to open the quit window, as ESC does.
void on_close_button();
bool take_close_request();

// Per tick while the window is open.
void quit_window_input();

void draw_quit_window(BITMAP *target);
