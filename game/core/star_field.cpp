/*
 * Moves one shared list of stars rightwards and draws them as small squares. After fill_star_field
 * has built the list, each step keeps its length by replacing the stars that leave.
 */
#include "game/core/star_field.h"

#include <allegro.h>

#include "game/core/random.h"

std::vector<Star> stars;

Star new_star()
{
    Star s;
    s.x = STAR_START_X;
    s.y = random_in_range(0, 480);
    s.speed = random_in_range(1, 3);
    s.size = random_in_range(1, 2);
    s.c1 = random_in_range(0, 255);
    s.c2 = random_in_range(0, 255);
    s.c3 = random_in_range(0, 255);
    return s;
}

void step_star_field()
{
    // Index loop: a replacement appended at the end is reached later in this
    // same pass and so moves in this step.
    for (size_t i = 0; i < stars.size();) {
        stars[i].x += stars[i].speed;
        if (stars[i].x > STAR_GONE_X) {
            // i stays, since erase shifts the next star into this slot. A new star reaches at most
            // -5 + 3 = -2, so the loop ends.
            stars.erase(stars.begin() + i);
            stars.push_back(new_star());
        } else {
            i++;
        }
    }
}

void fill_star_field()
{
    stars.reserve(STAR_COUNT);
    for (int i = 0; i < STAR_COUNT; i++) {
        stars.push_back(new_star());
        // Stepping after each addition spreads the field: early stars have moved many times, the
        // last only once.
        step_star_field();
    }
}

void draw_star_field(BITMAP *target)
{
    for (const Star &s : stars) {
        const int colour = makecol(s.c1, s.c3, s.c2);
        putpixel(target, s.x, s.y, colour);
        rectfill(target, s.x, s.y, s.x + s.size - 1, s.y + s.size - 1, colour);
    }
}
