// The editor's 800x600 picture on a screen that may be larger (see
// level/picture_screen.h): its graphics mode, the one mapping of the mouse
// from screen to picture pixels, the editor's own mouse pointer, and showing
// a composed picture. Allegro's GUI (file selectors, dialogs, messages) draws
// into the picture too, through PictureGui, and is shown the same way.
#pragma once

#include "level/picture_screen.h"

struct BITMAP;

constexpr int EDITOR_W = 800;
constexpr int EDITOR_H = 600;

// The mouse in picture pixels: every use of the pointer's place goes
// through these (Allegro's mouse_x and mouse_y are screen pixels).
int pointer_x();
int pointer_y();

// Sets the mode (MODE_FULLSCREEN or MODE_WINDOWED) for the picture at the
// largest factor that fits, or editor.scale when the command line forced
// one; false if no mode could be set. Everything shown is shown again.
bool set_editor_mode(int mode_id);

// Shows a composed picture with the mouse pointer on it, through
// show_picture_changes: an unchanged picture (the editor at rest) costs
// neither a scaling nor the X server.
void show_editor_picture(BITMAP *picture);

// Frees what showing keeps (shutdown), and takes Allegro's GUI and mouse off
// the picture, also when a stop ends the program in the middle of a dialog.
void release_editor_screen();


// While one lives, Allegro's GUI draws into `picture` (the editor's buffer)
// and lays itself out on the picture's 800x600, not on the scaled screen;
// show_gui_picture shows it.
class PictureGui {
public:
    explicit PictureGui(BITMAP *picture);
    ~PictureGui();
    PictureGui(const PictureGui &) = delete;
    PictureGui &operator=(const PictureGui &) = delete;

};

// Shows the GUI's picture if a frame's time (1/60 s) has passed since the
// last, else sleeps a millisecond: Allegro's GUI loops call it on every pass.
void show_gui_picture();
