// The logo: it fades in from black, stays, and fades out again, once at
// program start. No key skips it.
#pragma once

struct BITMAP;

constexpr int LOGO_FADE_STEP = 2;     // darkness change per tick
constexpr int LOGO_HOLD_TICKS = 120;  // ticks at full brightness

struct LogoScene {
    int darkness = 255;  // light level of draw_lit_sprite: 255 black, 0 or less the logo itself
    int hold = 0;        // ticks spent at full brightness
    bool fading_out = false;
    bool done = false;

    // One tick; returns true when the logo has faded out.
    bool update();
    // The logo at its darkness over the whole target.
    void draw(BITMAP *target) const;
};

// Runs the logo as a modal screen and leaves the back buffer cleared.
void logo_scene();
