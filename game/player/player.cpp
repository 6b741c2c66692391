// One tick of Mox: animations, teleports, gravity, crumbling blocks, motion
// and the level clock. Keys are player_input.cpp and building.cpp; the exit and
// the fall-off are level_exit.cpp.
#include "game/player/player.h"

#include "level/cells.h"
#include "game/core/audio.h"
#include "game/core/block_strips.h"
#include "game/core/game_state.h"
#include "game/core/random.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "level/level.h"

Player player;
int action_latch = 0;

namespace {

// Mox's box is the size of his images, which are 32x32 by contract; the rules
// use the number so they never depend on the art.
constexpr int BODY_SIZE = TILE_SIZE;

BITMAP *player_image(int object) { return data_bitmap(player_data, object); }

} // namespace

PlayerStop Player::update()
{
    if (fading) advance_fade();

    box_left = x;
    box_top = y;
    box_right = x + BODY_SIZE;
    box_bottom = y + BODY_SIZE;

    if (!walking) check_teleport_entrance();
    teleport_step();

    if (!teleporting && !fading) {
        if (!rising) apply_gravity();
        check_crumbling();
        move();
        if (!text_box_showing() && input_enabled && !walking && !movie_is_playing() && !is_on_teleport_entrance())
            handle_input();
    }

    blink();
    animate_walk();
    advance_clock();
    if (y > FALL_OFF_Y) return PlayerStop::fell_off;
    return end_tick();
}

PlayerStop Player::end_tick()
{
    if (exit_check()) return PlayerStop::level_done;
    // A fall cancels any step.
    if (falling) {
        step_progress = 0;
        walking = 0;
    }
    return PlayerStop::none;
}

void Player::reset_stance()
{
    falling = 0;
    ducking = 0;
    looking_up = 0;
    walking = 0;
    crumble_armed = 0;
}

// ---- Appear and vanish ---------------------------------------------------

void Player::start_vanish()
{
    fade_ticks = 0;
    fade_frame = 0;
    fading_out = -1;
    fading = -1;
    input_enabled = 0;
    play_sound(SOUND_VANISH);
}

void Player::start_appear()
{
    fade_ticks = 0;
    fade_frame = fade_frame_count;
    fading_in = -1;
    fading = -1;
    input_enabled = 0;
    if (tutorial_lesson < 1) play_sound(SOUND_APPEAR);
}

// The appear wins when both marks are set: an appear cancelled by a movie's
// start turns the next vanish into a short opaque appear step.
void Player::advance_fade()
{
    if (fading_in) {
        fade_ticks += 1;
        alpha += alpha_step;
        if (alpha > 255) alpha = 255;
        if (fade_ticks >= fade_frame_ticks) {
            fade_frame -= 1;
            if (fade_frame <= 0) {
                fading_in = 0;
                fading = 0;
                input_enabled = -1;
            }
            fade_ticks = 0;
        }
    } else if (fading_out) {
        fade_ticks += 1;
        alpha -= alpha_step;
        if (alpha < 0) alpha = 0;
        if (fade_ticks >= fade_frame_ticks) {
            fade_frame += 1;
            if (fade_frame >= fade_frame_count) {
                fading_out = 0;
                fading = 0;
                input_enabled = -1;
            }
            fade_ticks = 0;
        }
    }
}

// ---- Teleports -----------------------------------------------------------

bool Player::is_on_teleport_entrance() const
{
    if (teleporting || level.teleports.empty()) return false;
    const int cx = x / TILE_SIZE, cy = y / TILE_SIZE;
    for (const Teleport &t : level.teleports)
        if (t.entrance_x == cx && t.entrance_y == cy) return true;
    return false;
}

namespace {

// The first teleport whose entrance is the cell, as the entrance check picks.
const Teleport *teleport_from(int cx, int cy)
{
    for (const Teleport &t : level.teleports)
        if (t.entrance_x == cx && t.entrance_y == cy) return &t;
    return nullptr;
}

} // namespace

// Only exits that are themselves entrances are followed: a teleport whose
// exit leaves Mox anywhere else gives input back once he has appeared.
bool Player::in_teleport_loop() const
{
    if (!teleporting && !fading) return false;
    if (x % TILE_SIZE != 0 || y % TILE_SIZE != 0) return false;
    const Teleport *first = teleport_from(x / TILE_SIZE, y / TILE_SIZE);
    const Teleport *t = first;
    for (size_t hops = 0; t && hops < level.teleports.size(); hops++) {
        t = teleport_from(t->exit_x, t->exit_y);
        if (t == first) return true;
    }
    return false;
}

void Player::leave_teleport_loop()
{
    teleporting = 0;
    teleport_arriving = 0;
    fading = 0;
    fading_in = 0;
    fading_out = 0;
    input_enabled = -1;
}

// Exact pixel match, so a fall through an entrance is caught as it passes.
void Player::check_teleport_entrance()
{
    if (teleporting) return;
    for (const Teleport &t : level.teleports)
        if (t.entrance_x * TILE_SIZE == x && t.entrance_y * TILE_SIZE == y) {
            teleport_x = t.exit_x * TILE_SIZE;
            teleport_y = t.exit_y * TILE_SIZE;
            walking = 0;
            step_progress = 0;
            teleporting = -1;
            return;
        }
}

// The vanish ends in step 1 of a tick and the arrival follows in this step of
// the same tick, so Mox never acts between the two.
void Player::teleport_step()
{
    if (!teleporting) return;
    if (!teleport_arriving && !fading) {
        start_vanish();
        teleport_arriving = -1;
    }
    if (teleport_arriving && !fading) {
        x = teleport_x;
        y = teleport_y;
        start_appear();
        teleport_arriving = 0;
        teleporting = 0;
    }
}

// ---- Gravity, crumbling and motion ---------------------------------------

// Mox stands on the column he is leaving while a step is under way.
void Player::apply_gravity()
{
    const int column = facing == 0 ? (box_left + 1) / TILE_SIZE : (box_right - 1) / TILE_SIZE;
    const int row_below = (box_bottom + 1) / TILE_SIZE;

    if (level.solid_at(column, box_top / TILE_SIZE) == CELL_HORIZONTAL_TUNNEL) {
        falling = 0;
    } else {
        const int below = level.solid_at(column, row_below);
        if (below == CELL_EMPTY || below == CELL_VERTICAL_TUNNEL) {
            falling = -1;
            y += speed;
        } else {
            falling = 0;
        }
    }
    // Below the grid nothing holds him: he drops twice as fast until the
    // fall-off check reloads the map.
    if (row_below >= MAP_H) {
        falling = -1;
        y += speed;
    }
}

void Player::check_crumbling()
{
    if (!crumble_armed) {
        const int column = facing == 0 ? x / TILE_SIZE : (x + BODY_SIZE - 1) / TILE_SIZE;
        const int row = (y + TILE_SIZE) / TILE_SIZE;
        if (level.solid_at(column, row) == CELL_CRUMBLING) {
            crumble_armed = -1;
            crumble_x = column;
            crumble_y = row;
        } else {
            crumble_armed = 0;
        }
    }
    if (!crumble_armed) return;

    // The block holds while any pixel column of Mox overlaps its column.
    int columns_off = 0;
    for (int i = box_left; i < box_right; i++)
        if (i / TILE_SIZE != crumble_x) columns_off++;
    if (columns_off < BODY_SIZE) return;

    level.set_solid(crumble_x, crumble_y, CELL_EMPTY);
    add_block_animation(data_bitmap(build_tiles_data, BUILD_CRUMBLING_VANISH), 5,
                        block_strip_frames(BUILD_CRUMBLING_VANISH), crumble_x, crumble_y);
    play_sound(SOUND_BLOCK_DESTROYED);
    crumble_armed = 0;
}

// Mox walks through empty cells and horizontal tunnels; he can neither enter
// nor leave a vertical tunnel sideways. Looks from the box of the tick's start.
bool Player::path_clear() const
{
    if (level.solid_at(box_left / TILE_SIZE, box_top / TILE_SIZE) == CELL_VERTICAL_TUNNEL) return false;
    const int ahead = facing == 0 ? level.solid_at((box_right + 1) / TILE_SIZE, box_top / TILE_SIZE)
                                  : level.solid_at((box_left - 1) / TILE_SIZE, box_top / TILE_SIZE);
    return ahead == CELL_EMPTY || ahead == CELL_HORIZONTAL_TUNNEL;
}

void Player::move()
{
    if (walking && !falling) {
        if (path_clear()) {
            x += facing == 0 ? speed : -speed;
            step_progress += speed;
        } else {
            walking = 0;
            step_progress = 0;
        }
        if (step_progress >= TILE_SIZE) {
            walking = 0;
            step_progress = 0;
        }
    }
    if (rising) {
        step_progress += speed;
        y -= speed;
        looking_up = -1;
        if (step_progress >= TILE_SIZE) {
            rising = 0;
            step_progress = 0;
            looking_up = 0;
        }
    }
}

// ---- Blink, walk animation, level clock ----------------------------------

// Standing still the counter runs twice as fast during a blink, so the eyes
// stay closed for 5 ticks (10 while walking or falling).
void Player::blink()
{
    if (!walking && !falling) {
        blink_ticks += 1;
        if (blink_ticks > blink_interval) blinking = -1;
    }
    if (!blinking) return;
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

// The cycle carries on from step to step.
void Player::animate_walk()
{
    if (!walking) return;
    walk_ticks += 1;
    if (walk_ticks > walk_frame_ticks) {
        walk_frame += 1;
        if (walk_frame >= PLAYER_WALK_FRAMES) walk_frame = 0;
        walk_ticks = 0;
    }
}

void Player::advance_clock()
{
    stats.play_ticks += 1;
    if (stats.play_ticks < 60) return;
    stats.play_ticks = 0;
    stats.play_seconds += 1;
    if (stats.play_seconds < 60) return;
    stats.play_seconds = 0;
    stats.play_minutes += 1;
    if (stats.play_minutes < 60) return;
    stats.play_minutes = 0;
    stats.play_hours += 1;
}
