// Mox's look: taking his images from d_player.dat, the blink and walk
// animations that follow his state, and drawing him. Reads his state only.
#include <allegro.h>

#include "game/core/random.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "level/fatal.h"
#include "game/player/player.h"

namespace {

// Kept for the whole run: the mirrored appear/vanish image is composed here
// every frame while Mox faces left.
BITMAP *mirror_temp = nullptr;

BITMAP *player_image(int object) { return data_bitmap(player_data, object); }

BITMAP *mirror_bitmap()
{
    if (!mirror_temp) {
        mirror_temp = create_bitmap(32, 32);
        if (!mirror_temp) fatal_error("Could not create hflip temp for\nplayer!");
    }
    return mirror_temp;
}

} // namespace

void Player::load_images()
{
    look.duck_image = player_image(PLAYER_DUCK);
    look.look_up_image = player_image(PLAYER_LOOK_UP);
    look.rise_image = player_image(PLAYER_RISE);
    look.stand_image = player_image(PLAYER_STAND);
    look.fall_image = player_image(PLAYER_FALL);
    for (int i = 0; i < PLAYER_WALK_FRAMES; i++) look.walk_images[i] = player_image(PLAYER_WALK_FIRST + i);
    for (int i = 0; i < PLAYER_FADE_FRAMES; i++) look.fade_images[i] = player_image(PLAYER_FADE_FIRST + i);
    fade_frame_count = PLAYER_FADE_FRAMES - 1;
}

// Standing still the blink counter runs twice as fast during a blink, so the
// eyes stay closed for 5 ticks (10 while walking or falling). The walk cycle
// carries on from step to step.
void MoxLook::follow(const MoxState &mox)
{
    if (!mox.walking && !mox.falling) {
        blink_ticks += 1;
        if (blink_ticks > blink_interval) blinking = -1;
    }
    if (blinking) {
        stand_image = player_image(PLAYER_STAND_BLINK);
        duck_image = player_image(PLAYER_DUCK_BLINK);
        look_up_image = player_image(PLAYER_LOOK_UP_BLINK);
        blink_ticks += 1;
        if (blink_ticks > blink_interval + blink_length) {
            stand_image = player_image(PLAYER_STAND);
            duck_image = player_image(PLAYER_DUCK);
            look_up_image = player_image(PLAYER_LOOK_UP);
            blinking = 0;
            blink_ticks = 0;
            blink_interval = random_in_range(120, 500);
        }
    }

    if (!mox.walking) return;
    walk_ticks += 1;
    if (walk_ticks > walk_frame_ticks) {
        walk_frame += 1;
        if (walk_frame >= PLAYER_WALK_FRAMES) walk_frame = 0;
        walk_ticks = 0;
    }
}

void Player::draw(BITMAP *target) const
{
    if (teleporting || fading) {
        // A cancelled appear can leave the frame one below the first image.
        const int frame = fade_frame < 0 ? 0 : fade_frame >= PLAYER_FADE_FRAMES ? PLAYER_FADE_FRAMES - 1 : fade_frame;
        BITMAP *image = look.fade_images[frame];
        if (!image) return;
        set_trans_blender(255, 255, 255, alpha);
        if (facing == 0) {
            draw_trans_sprite(target, image, x, y);
        } else {
            BITMAP *temp = mirror_bitmap();
            clear_to_color(temp, makecol(255, 0, 255));
            draw_sprite_h_flip(temp, image, 0, 0);
            draw_trans_sprite(target, temp, x, y);
        }
        return;
    }

    BITMAP *image = look.stand_image;
    if (falling) image = look.fall_image;
    else if (walking) image = look.walk_images[look.walk_frame >= 0 && look.walk_frame < PLAYER_WALK_FRAMES ? look.walk_frame : 0];
    else if (rising) image = look.rise_image;
    else if (looking_up == -1) image = look.look_up_image;
    else if (ducking == -1) image = look.duck_image;
    if (!image) return;
    if (facing == 0) draw_sprite(target, image, x, y);
    else draw_sprite_h_flip(target, image, x, y);
}

void destroy_player_draw_bitmap()
{
    if (mirror_temp) destroy_bitmap(mirror_temp);
    mirror_temp = nullptr;
}
