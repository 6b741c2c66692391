// The star field drawn behind levels whose background is 0 (and the intro).
// One field for the whole run, so the stars keep moving across map loads.
#pragma once

#include <vector>

struct BITMAP;

struct Star {
    int x = 0, y = 0;
    int speed = 1;  // pixels per step
    int size = 1;   // side of the square drawn
    int c1 = 0, c2 = 0, c3 = 0;
};

constexpr int STAR_COUNT = 1000;
constexpr int STAR_START_X = -5;
constexpr int STAR_GONE_X = 645;  // a star beyond this is replaced

extern std::vector<Star> stars;

// A new star at the left edge with random height, speed, size and colour.
Star new_star();

// Moves every star right by its speed; a star that has left the screen is
// removed and a new one appended, which moves in the same step.
void step_star_field();

// Start-up: STAR_COUNT times, a new star and a step of the whole field, so the
// first frame already shows stars spread over the screen.
void fill_star_field();

void draw_star_field(BITMAP *target);
