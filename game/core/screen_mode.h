// The game's graphics mode: its 640x480 picture at 16 bits, else 15, full
// screen or in a window, scaled by a whole factor to the desktop (see
// level/picture_screen.h), and the switch between the two that the options
// menu offers.
#pragma once

constexpr const char *GAME_WINDOW_TITLE = "Mox's Somnara";

// Sets one mode with the driver at the colour depth and size; true on
// success. The game's one way into set_gfx_mode, so tests without a display
// can say which modes exist.
extern bool (*try_graphics_mode)(int driver, int depth, int w, int h);
bool set_allegro_graphics_mode(int driver, int depth, int w, int h);

// The factor asked for on the command line (--scale N); 0 fits the desktop.
extern int forced_scale;

// A window (GFX_AUTODETECT_WINDOWED) at the largest factor that fits, or
// full screen (any other driver): 640x480 itself, else the desktop's own
// resolution with the picture scaled and centred on black. Each at the
// desktop's 32 bits (the picture still drawn at 16, converted as it is
// scaled), else 16, else 15.
bool set_game_graphics_mode(int driver);

// Switches between full screen and a window. When the other mode cannot be
// set the player is told so and the game goes back to the mode it was in;
// only when no mode can be set at all is it fatal. `windowed` always tells
// the mode in use afterwards, and the settings file keeps it.
void toggle_screen_mode();
