// The game's graphics mode: 640x480 at 16 bits, else 15, full screen or in
// a window, and the switch between the two that the options menu offers.
#pragma once

constexpr const char *GAME_WINDOW_TITLE = "Mox's Somnara";

// Sets a 640x480 mode with the driver at the colour depth; true on success.
// The game's one way into set_gfx_mode, so tests without a display can say
// which modes exist.
extern bool (*try_graphics_mode)(int driver, int depth);
bool set_allegro_graphics_mode(int driver, int depth);

// The driver at 16 bits, else at 15.
bool set_game_graphics_mode(int driver);

// Switches between full screen and a window. When the other mode cannot be
// set the player is told so and the game goes back to the mode it was in;
// only when no mode can be set at all is it fatal. `windowed` always tells
// the mode in use afterwards.
void toggle_screen_mode();
