// The movement half of Mox's key handling: walking, turning, ducking and
// looking up, and the count of steps taken.
#include "level/cells.h"
#include "level/level.h"
#include "game/player/mox_rules.h"

namespace {
constexpr int LAST_COLUMN_X = (MAP_W - 1) * TILE_SIZE;  // 608
} // namespace

void MoxRules::handle_input(const HeldKeys &keys)
{
    handle_movement_keys(keys);
    handle_action_key(keys);
}

// Only one of the five branches runs per call. While a direction key is held
// the stance branches do not run, so Mox can be turned while ducking or
// looking up without walking. Right wins over left.
void MoxRules::handle_movement_keys(const HeldKeys &keys)
{
    if (keys.right && mox.step_progress == 0) {
        step_key(true);
    } else if (keys.left && mox.step_progress == 0) {
        step_key(false);
    } else if (keys.up) {
        if (!mox.walking) {
            mox.looking_up = -1;
            mox.ducking = 0;
            mox.turn_counter = 0;
        }
    } else if (keys.down) {
        if (!mox.walking) {
            mox.ducking = -1;
            mox.looking_up = 0;
            mox.turn_counter = 0;
        }
    } else {
        mox.ducking = 0;
        mox.looking_up = 0;
    }

    // Only a release of both keys restarts the turn delay, so switching keys
    // while walking turns Mox and walks on at once.
    if (!keys.right && !keys.left) mox.turn_counter = 0;
}

// A key of the direction Mox faces starts the step at once; the other one
// turns him now and starts a step only on the eighth tick it is held. The
// path check looks where he faced when the call began.
void MoxRules::step_key(bool toward_right)
{
    const bool facing_that_way = toward_right ? mox.facing == 0 : mox.facing != 0;
    if (mox.turn_counter == 0 && facing_that_way) mox.turn_counter = mox.turn_delay + 1;

    // Only the right step stops on the exit: the exit takes Mox at once.
    const bool room = toward_right ? mox.x < LAST_COLUMN_X && !level.exit_at_pixel(mox.x, mox.y) : mox.x > 0;
    if (!mox.ducking && !mox.looking_up && !mox.falling && !mox.rising && room && mox.turn_counter > mox.turn_delay &&
        path_clear()) {
        mox.walking = -1;
        if (!mox.falling) count_step(toward_right ? 1 : -1);
    }

    mox.facing = toward_right ? 0 : 1;
    if (mox.turn_counter <= mox.turn_delay) mox.turn_counter += 1;
}

// Against the facing the first tick turns Mox with the counter at 0 and each
// tick adds one: the step starts in the tick that finds it above turn_delay.
int MoxState::ticks_to_step(bool toward_right) const
{
    const bool facing_that_way = toward_right ? facing == 0 : facing != 0;
    return facing_that_way ? 1 : turn_delay + 2;
}

// A step counts when it starts on solid ground into an empty cell: steps into
// tunnels and steps begun over a gap do not.
void MoxRules::count_step(int direction)
{
    const int cx = mox.x / TILE_SIZE, cy = mox.y / TILE_SIZE;
    if (level.solid_at(cx, cy + 1) != CELL_EMPTY && level.solid_at(cx + direction, cy) == CELL_EMPTY)
        effects.count(PlayCount::step_taken);
}
