// The yes/no window, in the look of the game's confirmation windows. ESC and
// the window's close button open it to ask whether to quit ("Yes" quits, "No"
// goes back); the load button opens it to ask before the map's unsaved
// changes are replaced by another map. Either way it says when the map has
// unsaved changes.
#pragma once

struct BITMAP;

// The window's close button (set_close_button_callback): only raises a flag,
// which the next editing step takes to open the quit window, as ESC does.
void on_close_button();
bool take_close_request();

void open_quit_window();
// "Yes" then runs load (whose file selector may still be cancelled); "No"
// keeps the map. Opens on "No".
void ask_before_loading(void (*load)());

// Per tick while the window is open.
void quit_window_input();

// What the window says: its question, and under it a note while the map has
// unsaved changes (nullptr otherwise).
struct ConfirmText {
    const char *question;
    const char *note;
};
ConfirmText confirm_text();

void draw_quit_window(BITMAP *target);
