// The action half of Mox's key handling: building and destroying the
// Standing, Down and Up Blocks. What Mox stands on decides whether he may
// build; destroying is never limited by it.
#include "level/cells.h"
#include "level/data_index.h"
#include "level/key_latch.h"
#include "level/level.h"
#include "game/player/mox_rules.h"

namespace {

constexpr int LAST_COLUMN_X = (MAP_W - 1) * TILE_SIZE;  // 608
constexpr int BUILD_TICKS_PER_FRAME = 2;
constexpr int DESTROY_TICKS_PER_FRAME = 5;

struct Cell {
    int x, y;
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

// Changes the cell, restarts its animation, plays the sample, counts.
void change_cell(Level &level, TickEffects &effects, Cell cell, int code, int strip, int ticks_per_frame, int sample,
                 PlayCount counted)
{
    level.set_solid(cell.x, cell.y, code);
    effects.animate_cell({strip, ticks_per_frame, cell.x, cell.y, true});
    effects.sound(sample);
    effects.count(counted);
}

} // namespace

void MoxRules::handle_action_key(const HeldKeys &keys)
{
    // In lesson 1 the action key does nothing at all.
    const bool allowed = !mox.walking && !mox.falling && !mox.action_key_off;
    if (!press_once(mox.action_latch, keys.act, allowed)) return;

    const auto code = [&](Cell c) { return level.solid_at(c.x, c.y); };
    const auto build = [&](Cell c, int block, int strip) {
        change_cell(level, effects, c, block, strip, BUILD_TICKS_PER_FRAME, SOUND_BLOCK_BUILT,
                    PlayCount::block_created);
    };
    const auto destroy = [&](Cell c, int strip) {
        change_cell(level, effects, c, CELL_EMPTY, strip, DESTROY_TICKS_PER_FRAME, SOUND_BLOCK_DESTROYED,
                    PlayCount::block_destroyed);
    };
    const auto refuse = [&] { effects.sound(SOUND_REFUSED); };

    const int x = mox.x, y = mox.y;
    const bool right = mox.facing == 0;
    const int column = x / TILE_SIZE;
    // Facing left at x = 0 the truncating division names Mox's own column;
    // the edge tests below keep that harmless.
    const int column_ahead = right ? (x + TILE_SIZE) / TILE_SIZE : (x - 1) / TILE_SIZE;
    const Cell ground{column, (y + TILE_SIZE) / TILE_SIZE};
    const Cell own{column, y / TILE_SIZE};
    const Cell above{column, (y - 1) / TILE_SIZE};
    const Cell ahead{column_ahead, y / TILE_SIZE};
    const Cell ahead_below{column_ahead, (y + TILE_SIZE) / TILE_SIZE};
    const int ground_code = code(ground);

    // He counts as looking up only at rest: while rising he acts standing.
    if (mox.looking_up && !mox.rising) {
        const int above_code = code(above), own_code = code(own);
        if ((above_code == CELL_EMPTY || above_code == CELL_VERTICAL_TUNNEL) && y / TILE_SIZE > 0 &&
            ground_allows(ground_code, CELL_UP_RESTRICTION) && own_code != CELL_HORIZONTAL_TUNNEL &&
            own_code != CELL_VERTICAL_TUNNEL) {
            // Written under his feet-to-be: the motion lifts him onto it.
            build(own, CELL_UP_BLOCK, BUILD_UP_BUILT);
            mox.rising = -1;
        } else if (ground_code == CELL_UP_BLOCK) {
            destroy(ground, BUILD_UP_DESTROYED);
        } else {
            refuse();
        }
    } else if (mox.ducking) {
        const int target = code(ahead_below);
        if (target == CELL_EMPTY && ground_allows(ground_code, CELL_DOWN_RESTRICTION) && (!right || x < LAST_COLUMN_X))
            build(ahead_below, CELL_DOWN_BLOCK, BUILD_DOWN_BUILT);
        else if (target == CELL_DOWN_BLOCK && (right || column > 0))
            destroy(ahead_below, BUILD_DOWN_DESTROYED);
        else
            refuse();
    } else {
        const int target = code(ahead);
        const bool inside = right ? x < LAST_COLUMN_X : x > 0;
        if (target == CELL_EMPTY && ground_allows(ground_code, CELL_STANDING_RESTRICTION) && inside)
            build(ahead, CELL_STANDING_BLOCK, BUILD_STANDING_BUILT);
        else if (target == CELL_STANDING_BLOCK)
            destroy(ahead, BUILD_STANDING_DESTROYED);
        else
            refuse();
    }
}
