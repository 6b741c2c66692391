// The editor's modal excursions (file selectors, text dialogs, key waits,
// text written straight to the screen, graphics mode switches) behind one
// table of functions. The program uses the Allegro versions; the tests put
// their own in, so the logic around each excursion runs headless.
#pragma once

#include <initializer_list>

struct DIALOG;

struct EditorModal {
    // Clears the screen, writes title at (0, 0) and runs the file selector
    // on path (capacity size, filtered by ext). True when a file was chosen.
    bool (*select_file)(const char *title, const char *message, char *path, int size, const char *ext);
    // Runs a text dialog until Return or Escape: DIALOG_CANCELLED after
    // Escape, else the index of the row that closed it.
    int (*run_dialog)(DIALOG *dialog);
    // Clears the screen to black.
    void (*clear_screen)();
    // Writes one line of text on the screen (default font, white on colour 1).
    void (*show_line)(int x, int y, const char *text);
    // Empties the key buffer and waits for a key press (the key may still be
    // down afterwards).
    void (*wait_for_key)();
    // Waits until the key is up.
    void (*wait_key_up)(int scancode);
    // Waits, drawing nothing, until the left mouse button is up.
    void (*wait_left_button_up)();
    // Switches to the mode (set_editor_mode); false if it fails.
    bool (*set_mode)(int mode_id);
};

extern EditorModal editor_modal;

// What run_dialog gives back when Escape closed the dialog.
constexpr int DIALOG_CANCELLED = -1;

// A message that is not fatal: clears the screen, writes the lines one under
// another from the top, then "Press Any Key", and waits for a key.
void show_message(std::initializer_list<const char *> lines);

// The Allegro versions, which editor_modal starts with.
EditorModal allegro_editor_modal();

// Points Allegro's GUI mouse at the editor's picture; the button hook shows
// the picture and acts on a stop only on the thread that called this.
void take_gui_mouse();

