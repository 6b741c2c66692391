// The action half of Player::handle_input: building and destroying the
// Standing, Down and Up Blocks. What Mox stands on decides whether he may
// build; destroying is never limited by it.
#include "level/block_animation.h"
#include "level/cells.h"
#include "game/core/audio.h"
#include "game/core/block_strips.h"
#include "game/core/game_state.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "level/key_latch.h"
#include "level/level.h"
#include "game/player/bound_keys.h"
#include "game/player/player.h"

namespace {

constexpr int LAST_COLUMN_X = (MAP_W - 1) * TILE_SIZE;  // 608
constexpr int BUILD_TICKS_PER_FRAME = 2;
constexpr int DESTROY_TICKS_PER_FRAME = 5;

struct Cell {
    int x, y;
    int code() const { return level.solid_at(x, y); }
};

// Mox draws the power to build from the surface under him: not from nothing,
// not from a block he built, not from a Crumbling Block, not from an All
// Restriction Block, nor from the Restriction Block of the kind he builds.
bool ground_allows(int ground, int kind_restriction)
{
    switch (ground) {
    case CELL_EMPTY:
    case CELL_UP_BLOCK:
    case CELL_STANDING_BLOCK:
    case CELL_DOWN_BLOCK:
    case CELL_ALL_RESTRICTION:
    case CELL_CRUMBLING: return false;
    default: return ground != kind_restriction;
    }
}

// Changes the cell, restarts its animation, plays the sample.
void change_cell(Cell cell, int code, int strip, int ticks_per_frame, int sample)
{
    level.set_solid(cell.x, cell.y, code);
    restart_cell_animation(data_bitmap(build_tiles_data, strip), ticks_per_frame, block_strip_frames(strip), cell.x,
                           cell.y);
    play_sound(sample);
}

void build(Cell cell, int code, int strip, GameStats &stats)
{
    change_cell(cell, code, strip, BUILD_TICKS_PER_FRAME, SOUND_BLOCK_BUILT);
    stats.blocks_created += 1;
}

void destroy(Cell cell, int strip, GameStats &stats)
{
    change_cell(cell, CELL_EMPTY, strip, DESTROY_TICKS_PER_FRAME, SOUND_BLOCK_DESTROYED);
    stats.blocks_destroyed += 1;
}

void refuse() { play_sound(SOUND_REFUSED); }

} // namespace

void Player::handle_action_key()
{
    // In lesson 1 the action key does nothing at all.
    const bool allowed = !walking && !falling && tutorial_lesson != 1;
    if (!press_once(action_latch, bound_key_down(key_action), allowed)) return;

    const bool right = facing == 0;
    const int column = x / TILE_SIZE;
    // Facing left at x = 0 the truncating division names Mox's own column;
    // the edge tests below keep that harmless.
    const int column_ahead = right ? (x + TILE_SIZE) / TILE_SIZE : (x - 1) / TILE_SIZE;
    const Cell ground{column, (y + TILE_SIZE) / TILE_SIZE};
    const Cell own{column, y / TILE_SIZE};
    const Cell above{column, (y - 1) / TILE_SIZE};
    const Cell ahead{column_ahead, y / TILE_SIZE};
    const Cell ahead_below{column_ahead, (y + TILE_SIZE) / TILE_SIZE};
    const int ground_code = ground.code();

    // He counts as looking up only at rest: while rising he acts standing.
    if (looking_up && !rising) {
        const int above_code = above.code(), own_code = own.code();
        if ((above_code == CELL_EMPTY || above_code == CELL_VERTICAL_TUNNEL) && y / TILE_SIZE > 0 &&
            ground_allows(ground_code, CELL_UP_RESTRICTION) && own_code != CELL_HORIZONTAL_TUNNEL &&
            own_code != CELL_VERTICAL_TUNNEL) {
            // Written under his feet-to-be: the motion lifts him onto it.
            build(own, CELL_UP_BLOCK, BUILD_UP_BUILT, stats);
            rising = -1;
        } else if (ground_code == CELL_UP_BLOCK) {
            destroy(ground, BUILD_UP_DESTROYED, stats);
        } else {
            refuse();
        }
    } else if (ducking) {
        const int target = ahead_below.code();
        if (target == CELL_EMPTY && ground_allows(ground_code, CELL_DOWN_RESTRICTION) && (!right || x < LAST_COLUMN_X))
            build(ahead_below, CELL_DOWN_BLOCK, BUILD_DOWN_BUILT, stats);
        else if (target == CELL_DOWN_BLOCK && (right || column > 0))
            destroy(ahead_below, BUILD_DOWN_DESTROYED, stats);
        else
            refuse();
    } else {
        const int target = ahead.code();
        const bool inside = right ? x < LAST_COLUMN_X : x > 0;
        if (target == CELL_EMPTY && ground_allows(ground_code, CELL_STANDING_RESTRICTION) && inside)
            build(ahead, CELL_STANDING_BLOCK, BUILD_STANDING_BUILT, stats);
        else if (target == CELL_STANDING_BLOCK)
            destroy(ahead, BUILD_STANDING_DESTROYED, stats);
        else
            refuse();
    }
}
