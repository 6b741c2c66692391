// The map-name banner: slides in from the left when a map starts, rests in
// the middle of the screen for two seconds and slides out to the right.
#pragma once

struct BITMAP;
struct FONT;

constexpr int BANNER_SPEED = 22;        // pixels per tick
constexpr int BANNER_HOLD_TICKS = 120;  // ticks resting in the middle

struct MapNameBanner {
    BITMAP *bitmap = nullptr;  // the name's ink on its backing colour
    FONT *font = nullptr;
    int x = 0, target_x = 0, y = 0;
    int hold = 0;
    int arrived = 0;  // flag
    int active = 0;   // flag
};

extern MapNameBanner banner;

// Start-up: the banner's font from d_system.dat.
void take_banner_font();

// Shows the loaded level's name; a level without a name stops any banner.
// A bitmap that cannot be made is fatal ("Could not create map name bitmap!").
void start_banner();
void update_banner();
void draw_banner(BITMAP *target);
bool banner_active();

// Shutdown.
void destroy_banner();
