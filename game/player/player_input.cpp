// The movement half of Player::handle_input: walking, turning, ducking and
// looking up, and the count of steps taken.
#include "level/cells.h"
#include "level/level.h"
#include "game/player/bound_keys.h"
#include "game/player/player.h"

namespace {
constexpr int LAST_COLUMN_X = (MAP_W - 1) * TILE_SIZE;  // 608
} // namespace

void Player::handle_input()
{
    handle_movement_keys();
    handle_action_key();
}

// Only one of the five branches runs per call. While a direction key is held
// the stance branches do not run, so Mox can be turned while ducking or
// looking up without walking. Right wins over left.
void Player::handle_movement_keys()
{
    const bool right = bound_key_down(key_right);
    const bool left = bound_key_down(key_left);

    if (right && step_progress == 0) {
        step_key(true);
    } else if (left && step_progress == 0) {
        step_key(false);
    } else if (bound_key_down(key_up)) {
        if (!walking) {
            looking_up = -1;
            ducking = 0;
            turn_counter = 0;
        }
    } else if (bound_key_down(key_down)) {
        if (!walking) {
            ducking = -1;
            looking_up = 0;
            turn_counter = 0;
        }
    } else {
        ducking = 0;
        looking_up = 0;
    }

    // Only a release of both keys restarts the turn delay, so switching keys
    // while walking turns Mox and walks on at once.
    if (!right && !left) turn_counter = 0;
}

// A key of the direction Mox faces starts the step at once; the other one
// turns him now and starts a step only on the eighth tick it is held. The
// path check looks where he faced when the call began.
void Player::step_key(bool toward_right)
{
    const bool facing_that_way = toward_right ? facing == 0 : facing != 0;
    if (turn_counter == 0 && facing_that_way) turn_counter = turn_delay + 1;

    // Only the right step stops on the exit: the exit takes Mox at once.
    const bool room = toward_right ? x < LAST_COLUMN_X && !level.exit_at_pixel(x, y) : x > 0;
    if (!ducking && !looking_up && !falling && !rising && room && turn_counter > turn_delay && path_clear()) {
        walking = -1;
        if (!falling) count_step(toward_right ? 1 : -1);
    }

    facing = toward_right ? 0 : 1;
    if (turn_counter <= turn_delay) turn_counter += 1;
}

// A step counts when it starts on solid ground into an empty cell: steps into
// tunnels and steps begun over a gap do not.
void Player::count_step(int direction)
{
    const int cx = x / TILE_SIZE, cy = y / TILE_SIZE;
    if (level.solid_at(cx, cy + 1) != CELL_EMPTY && level.solid_at(cx + direction, cy) == CELL_EMPTY)
        stats.steps_taken += 1;
}
