// Both programs compose a picture of one fixed size (the game 640x480, the
// editor 800x600) and show it on a screen that may be larger: scaled by a
// whole factor without smoothing and centred on black. This is the one place
// that knows where the picture lies on the screen, both ways: picture to
// screen when a frame is shown, screen to picture for the mouse.
#pragma once

struct BITMAP;

// A window takes at most this share of the desktop's height, leaving room
// for the desktop's panels.
constexpr int WINDOW_HEIGHT_PERCENT = 90;

struct PicturePlacement {
    int scale = 1;
    int x = 0, y = 0;  // the picture's top-left corner on the screen
};

extern PicturePlacement picture_placement;

// The largest whole factor (at least 1) at which a w x h picture fits into
// room_w x room_h.
int largest_scale(int room_w, int room_h, int w, int h);

// The factor for a window on a desktop of that size.
int window_scale(int desktop_w, int desktop_h, int w, int h);

// What the program asks for: a window or full screen, a factor (0: the
// largest that fits) and the size of its picture. A screen_depth of 32 (the
// desktop's) is tried before 16 and 15 for each size: the program keeps
// drawing at 16 bits and its picture is converted as it is scaled, so the X
// server is handed pixels it can take as they are. 0 keeps the screen at the
// picture's depth.
struct ScreenRequest {
    bool windowed;
    int scale;
    int w, h;
    int screen_depth = 0;
};

// Sets one graphics mode (driver, colour depth, size); true on success. A
// hook, so tests without a display can say which modes exist.
using ModeSetter = bool (*)(int driver, int depth, int w, int h);

// The real one: set_color_depth, then set_gfx_mode. A screen deeper than
// 16 bits leaves the colour depth at 16 for every bitmap made or loaded
// after it, in the layout a 16-bit screen gets on this display.
bool set_allegro_mode(int driver, int depth, int w, int h);

// The depth for ScreenRequest::screen_depth: the desktop's when it is 32,
// else 0 (a 16-bit or unknown desktop keeps the screen at the picture's).
int converting_screen_depth();

// Whether the full-screen driver offers a mode of that size at 16 or 15
// bits; true when it cannot tell. Allegro's X11 driver "sets" a mode it does
// not have by centring it small in a desktop-sized window, so this is asked
// before, not after. A hook for tests, like ModeSetter.
extern bool (*full_screen_mode_exists)(int w, int h);
bool allegro_full_screen_mode_exists(int w, int h);

// Sets the mode for the request and places the picture in it; false when no
// mode could be set (picture_placement is then unchanged). A window tries
// its factor, then each smaller one, down to 1. Full screen tries the
// picture's own size (times a forced factor) where such a mode exists, then
// the desktop's own resolution with the picture scaled and centred. Each
// size is tried at 16 bits, then 15. A desktop of unknown size (0 x 0) gives
// the factor 1, and full screen at the picture's size whether or not the
// driver lists it.
bool open_picture_screen(const ScreenRequest &request, ModeSetter set_mode, int desktop_w, int desktop_h);

// Allegro's desktop size, or 0 x 0 when it does not know it.
void desktop_size(int &w, int &h);

// Copies rows top..bottom-1 of a picture to `target`, each pixel made a
// scale x scale block, starting at the target's row top * scale. The target
// is at least picture size times scale, of the picture's colour depth or
// deeper (each pixel converted as Allegro's blit would).
void scale_picture_rows(BITMAP *picture, BITMAP *target, int scale, int top, int bottom);

// Shows rows top..bottom-1 of the picture on `screen` at the placement
// (the caller holds acquire_screen).
void show_picture_rows(BITMAP *picture, int top, int bottom);

// Shows only the band of rows that differ from the picture shown last
// through here (all of it after a mode set), so a still picture costs
// neither a scaling nor a colour conversion nor the X server.
void show_picture_changes(BITMAP *picture);

// The rows top .. bottom - 1 of frame hold every row that differs from shown
// (same size and depth); top == bottom when none does.
struct RowBand {
    int top, bottom;
};
RowBand changed_rows(BITMAP *frame, BITMAP *shown);

// Frees the copies kept for showing (shutdown).
void release_picture_screen();

// Screen pixels to picture pixels: negative or past the picture's size when
// the screen point lies outside the picture.
int picture_x(int screen_x);
int picture_y(int screen_y);
