// Frame counts of the block animation strips of d_build_tiles.dat, worked out
// once from the strip widths after the datafiles are loaded.
#pragma once

// Reads the width of every block animation strip (built, destroyed, crumbling)
// and keeps width / 32 as its frame count. Called once at start-up after
// load_game_datafiles; a missing strip counts as 0 frames.
void compute_block_strip_frames();

// The frame count of a strip, by its d_build_tiles.dat object number
// (BUILD_*_BUILT, BUILD_*_DESTROYED, BUILD_CRUMBLING_VANISH); 0 for any other
// object or before compute_block_strip_frames.
int block_strip_frames(int build_tiles_object);
