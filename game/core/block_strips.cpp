/*
 * Caches a frame count per strip object, so later lookups read a table instead of measuring
 * bitmaps.
 */
#include "game/core/block_strips.h"

#include <allegro.h>

#include "level/cells.h"
#include "level/data_index.h"
#include "level/datafiles.h"

namespace {

// Indexed by d_build_tiles.dat object number; only the strips are filled.
int strip_frames[BUILD_OBJECT_COUNT] = {};

constexpr int BLOCK_STRIPS[] = {
    BUILD_CRUMBLING_VANISH, BUILD_DOWN_BUILT, BUILD_DOWN_DESTROYED, BUILD_STANDING_BUILT,
    BUILD_STANDING_DESTROYED, BUILD_UP_BUILT, BUILD_UP_DESTROYED,
};

} // namespace

void compute_block_strip_frames()
{
    for (int object : BLOCK_STRIPS) {
        const BITMAP *strip = data_bitmap(build_tiles_data, object);
        // A strip 256 pixels wide gives 256 / 32 = 8 frames; integer division drops a partial
        // frame at the end.
        strip_frames[object] = strip ? strip->w / TILE_SIZE : 0;
    }
}

int block_strip_frames(int build_tiles_object)
{
    if (build_tiles_object < 0 || build_tiles_object >= BUILD_OBJECT_COUNT) return 0;
    return strip_frames[build_tiles_object];
}
