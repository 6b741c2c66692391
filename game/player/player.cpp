// One tick of Mox: the appear and vanish animation, teleports, gravity,
// crumbling blocks and motion. Keys are player_input.cpp and building.cpp;
// the exit and the fall-off are level_exit.cpp.
#include "game/player/mox_rules.h"

#include "level/cells.h"
#include "level/data_index.h"
#include "level/level.h"

namespace {

// Mox's box is the size of his images, which are 32x32 by contract; the rules
// use the number so they never depend on the art.
constexpr int BODY_SIZE = TILE_SIZE;
constexpr int CRUMBLE_TICKS_PER_FRAME = 5;

} // namespace

PlayerStop MoxRules::update(const TickInput &input)
{
    if (mox.fading) advance_fade();

    mox.box_left = mox.x;
    mox.box_top = mox.y;
    mox.box_right = mox.x + BODY_SIZE;
    mox.box_bottom = mox.y + BODY_SIZE;

    if (!mox.walking) check_teleport_entrance();
    teleport_step();

    if (!mox.teleporting && !mox.fading) {
        if (!mox.rising) apply_gravity();
        check_crumbling();
        move();
        if (!input.keys_held_back && mox.input_enabled && !mox.walking && !mox.is_on_teleport_entrance(level))
            handle_input(input.keys);
    }

    effects.animate_mox(mox);
    effects.count(PlayCount::tick_played);
    if (mox.y > FALL_OFF_Y) return PlayerStop::fell_off;
    return end_tick();
}

PlayerStop MoxRules::end_tick()
{
    if (exit_check()) return PlayerStop::level_done;
    // A fall cancels any step.
    if (mox.falling) {
        mox.step_progress = 0;
        mox.walking = 0;
    }
    return PlayerStop::none;
}

// ---- Appear and vanish ---------------------------------------------------

void MoxRules::start_vanish()
{
    mox.fade_ticks = 0;
    mox.fade_frame = 0;
    mox.fading_out = -1;
    mox.fading = -1;
    mox.input_enabled = 0;
    effects.sound(SOUND_VANISH);
}

void MoxRules::start_appear()
{
    mox.fade_ticks = 0;
    mox.fade_frame = mox.fade_frame_count;
    mox.fading_in = -1;
    mox.fading = -1;
    mox.input_enabled = 0;
    if (!mox.appear_silently) effects.sound(SOUND_APPEAR);
}

// The appear wins when both marks are set: an appear cancelled by a movie's
// start turns the next vanish into a short opaque appear step.
void MoxRules::advance_fade()
{
    if (mox.fading_in) {
        mox.fade_ticks += 1;
        mox.alpha += mox.alpha_step;
        if (mox.alpha > 255) mox.alpha = 255;
        if (mox.fade_ticks >= mox.fade_frame_ticks) {
            mox.fade_frame -= 1;
            if (mox.fade_frame <= 0) {
                mox.fading_in = 0;
                mox.fading = 0;
                mox.input_enabled = -1;
            }
            mox.fade_ticks = 0;
        }
    } else if (mox.fading_out) {
        mox.fade_ticks += 1;
        mox.alpha -= mox.alpha_step;
        if (mox.alpha < 0) mox.alpha = 0;
        if (mox.fade_ticks >= mox.fade_frame_ticks) {
            mox.fade_frame += 1;
            if (mox.fade_frame >= mox.fade_frame_count) {
                mox.fading_out = 0;
                mox.fading = 0;
                mox.input_enabled = -1;
            }
            mox.fade_ticks = 0;
        }
    }
}

// ---- Teleports -----------------------------------------------------------

// Exact pixel match, so a fall through an entrance is caught as it passes.
void MoxRules::check_teleport_entrance()
{
    if (mox.teleporting) return;
    for (const Teleport &t : level.teleports)
        if (t.entrance_x * TILE_SIZE == mox.x && t.entrance_y * TILE_SIZE == mox.y) {
            mox.teleport_x = t.exit_x * TILE_SIZE;
            mox.teleport_y = t.exit_y * TILE_SIZE;
            mox.walking = 0;
            mox.step_progress = 0;
            mox.teleporting = -1;
            return;
        }
}

// The vanish ends in step 1 of a tick and the arrival follows in this step of
// the same tick, so Mox never acts between the two.
void MoxRules::teleport_step()
{
    if (!mox.teleporting) return;
    if (!mox.teleport_arriving && !mox.fading) {
        start_vanish();
        mox.teleport_arriving = -1;
    }
    if (mox.teleport_arriving && !mox.fading) {
        mox.x = mox.teleport_x;
        mox.y = mox.teleport_y;
        start_appear();
        mox.teleport_arriving = 0;
        mox.teleporting = 0;
    }
}

// ---- Gravity, crumbling and motion ---------------------------------------

// Mox stands on the column he is leaving while a step is under way.
void MoxRules::apply_gravity()
{
    const int column = mox.facing == 0 ? (mox.box_left + 1) / TILE_SIZE : (mox.box_right - 1) / TILE_SIZE;
    const int row_below = (mox.box_bottom + 1) / TILE_SIZE;

    if (level.solid_at(column, mox.box_top / TILE_SIZE) == CELL_HORIZONTAL_TUNNEL) {
        mox.falling = 0;
    } else {
        const int below = level.solid_at(column, row_below);
        if (below == CELL_EMPTY || below == CELL_VERTICAL_TUNNEL) {
            mox.falling = -1;
            mox.y += mox.speed;
        } else {
            mox.falling = 0;
        }
    }
    // Below the grid nothing holds him: he drops twice as fast until the
    // fall-off check reloads the map.
    if (row_below >= MAP_H) {
        mox.falling = -1;
        mox.y += mox.speed;
    }
}

void MoxRules::check_crumbling()
{
    if (!mox.crumble_armed) {
        const int column = mox.facing == 0 ? mox.x / TILE_SIZE : (mox.x + BODY_SIZE - 1) / TILE_SIZE;
        const int row = (mox.y + TILE_SIZE) / TILE_SIZE;
        if (level.solid_at(column, row) == CELL_CRUMBLING) {
            mox.crumble_armed = -1;
            mox.crumble_x = column;
            mox.crumble_y = row;
        } else {
            mox.crumble_armed = 0;
        }
    }
    if (!mox.crumble_armed) return;

    // The block holds while any pixel column of Mox overlaps its column.
    int columns_off = 0;
    for (int i = mox.box_left; i < mox.box_right; i++)
        if (i / TILE_SIZE != mox.crumble_x) columns_off++;
    if (columns_off < BODY_SIZE) return;

    level.set_solid(mox.crumble_x, mox.crumble_y, CELL_EMPTY);
    effects.animate_cell({BUILD_CRUMBLING_VANISH, CRUMBLE_TICKS_PER_FRAME, mox.crumble_x, mox.crumble_y, false});
    effects.sound(SOUND_BLOCK_DESTROYED);
    mox.crumble_armed = 0;
}

// Mox walks through empty cells and horizontal tunnels; he can neither enter
// nor leave a vertical tunnel sideways. Looks from the box of the tick's start.
bool MoxRules::path_clear() const
{
    if (level.solid_at(mox.box_left / TILE_SIZE, mox.box_top / TILE_SIZE) == CELL_VERTICAL_TUNNEL) return false;
    const int ahead = mox.facing == 0 ? level.solid_at((mox.box_right + 1) / TILE_SIZE, mox.box_top / TILE_SIZE)
                                      : level.solid_at((mox.box_left - 1) / TILE_SIZE, mox.box_top / TILE_SIZE);
    return ahead == CELL_EMPTY || ahead == CELL_HORIZONTAL_TUNNEL;
}

void MoxRules::move()
{
    if (mox.walking && !mox.falling) {
        if (path_clear()) {
            mox.x += mox.facing == 0 ? mox.speed : -mox.speed;
            mox.step_progress += mox.speed;
        } else {
            mox.walking = 0;
            mox.step_progress = 0;
        }
        if (mox.step_progress >= TILE_SIZE) {
            mox.walking = 0;
            mox.step_progress = 0;
        }
    }
    if (mox.rising) {
        mox.step_progress += mox.speed;
        mox.y -= mox.speed;
        mox.looking_up = -1;
        if (mox.step_progress >= TILE_SIZE) {
            mox.rising = 0;
            mox.step_progress = 0;
            mox.looking_up = 0;
        }
    }
}
