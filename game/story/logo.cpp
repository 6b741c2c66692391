/*
 * Fades a logo picture in from black, holds it and fades it out again. A modal loop calls update
 * and draw, which share only the darkness level and the two flags.
 */
#include "game/story/logo.h"

#include <allegro.h>

#include "game/core/back_buffer.h"
#include "game/core/modal.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "level/ticks.h"

bool LogoScene::update()
{
    // From 255 in steps of 2, darkness reaches -1 on tick 128, which also counts as the first hold
    // tick; fading out starts after tick 247 and ends on tick 375.
    if (!fading_out && hold == 0) darkness -= LOGO_FADE_STEP;
    if (fading_out) darkness += LOGO_FADE_STEP;
    if (darkness <= 0)
        hold += 1;
    else if (darkness >= 255 && fading_out)
        done = true;
    if (hold >= LOGO_HOLD_TICKS) fading_out = true;
    return done;
}

void LogoScene::draw(BITMAP *target) const
{
    clear_bitmap(target);
    BITMAP *logo = data_bitmap(system_data, SYS_LOGO);
    if (!logo) return;
    // The darkness dips just below 0 at full brightness; the blender takes
    // 0..255 only.
    const int light = darkness < 0 ? 0 : darkness > 255 ? 255 : darkness;
    set_trans_blender(0, 0, 0, 0);
    draw_lit_sprite(target, logo, 0, 0, light);
}

void logo_scene()
{
    drop_ticks();
    LogoScene logo;
    run_modal({[&] { return logo.update(); }, [&](BITMAP *target) { logo.draw(target); }});
    clear_bitmap(back_buffer);
}
