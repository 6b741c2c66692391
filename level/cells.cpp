/*
 * Maps the special cell codes to their picture numbers in the build tile datafile, one case per
 * code.
 */
#include "level/cells.h"

#include "level/data_index.h"

int special_cell_image(int code)
{
    switch (code) {
    case CELL_UP_BLOCK: return BUILD_UP_BLOCK;
    case CELL_STANDING_BLOCK: return BUILD_STANDING_BLOCK;
    case CELL_DOWN_BLOCK: return BUILD_DOWN_BLOCK;
    case CELL_ALL_RESTRICTION: return BUILD_ALL_RESTRICTION;
    case CELL_STANDING_RESTRICTION: return BUILD_STANDING_RESTRICTION;
    case CELL_DOWN_RESTRICTION: return BUILD_DOWN_RESTRICTION;
    case CELL_UP_RESTRICTION: return BUILD_UP_RESTRICTION;
    case CELL_CRUMBLING: return BUILD_CRUMBLING;
    case CELL_HORIZONTAL_TUNNEL: return BUILD_HORIZONTAL_TUNNEL;
    case CELL_VERTICAL_TUNNEL: return BUILD_VERTICAL_TUNNEL;
    // Empty cells, ordinary tiles and unknown codes end here. Since 0 is a real object number (the
    // crumbling block), callers must test for >= 0, not for nonzero.
    default: return -1;
    }
}
