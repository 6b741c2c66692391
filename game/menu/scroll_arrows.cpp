/*
 * Shows, hides and moves the pair of list arrows from one shared set of counters. A list screen
 * calls show and hide, step advances the bob, and draw reads the result.
 */
#include "game/menu/scroll_arrows.h"

#include <allegro.h>

#include "level/data_index.h"
#include "level/datafiles.h"

ScrollArrows scroll_arrows;

namespace {

BITMAP *arrow_image() { return data_bitmap(system_data, SYS_ARROW_DOWN); }

int arrow_x()
{
    const BITMAP *b = arrow_image();
    return 320 - (b ? b->w : 0) / 2;
}

} // namespace

void ScrollArrows::show(Arrow which)
{
    int &visible = which == Arrow::down ? down_visible : up_visible;
    if (visible) return;
    x = arrow_x();
    visible = -1;
}

void ScrollArrows::hide(Arrow which) { (which == Arrow::down ? down_visible : up_visible) = 0; }

bool ScrollArrows::is_visible(Arrow which) const { return (which == Arrow::down ? down_visible : up_visible) != 0; }

void ScrollArrows::step()
{
    // With both arrows hidden the counters stand still, and the bob later resumes from there.
    if (!down_visible && !up_visible) return;
    if (++ticks < ARROW_PERIOD) return;
    ticks = 0;
    if (++steps < ARROW_PHASE_STEPS) return;
    steps = 0;
    // The turn is seamless: the fifth move outward sets steps to 0 and inward, so displacement
    // goes from 4 to 5 - 0 = 5.
    inward = inward ? 0 : -1;
}

void ScrollArrows::draw(BITMAP *target) const
{
    BITMAP *arrow = arrow_image();
    if (!arrow) return;
    if (down_visible) draw_sprite(target, arrow, x, down_y());
    if (up_visible) draw_sprite_v_flip(target, arrow, x, up_y());
}
