// The movie file (.nmv): the one reader and the one writer of the format. A
// movie is the level it plays on, Mox's state at its first tick, the state of
// the five bound keys (up, down, left, right, action) for each tick, and the
// solid layer at its first tick. Plain text, one value per line.
//
// Damaged files are read safely; nothing is ever written past the arrays:
// - a length above MOVIE_MAX_TICKS: the first MOVIE_MAX_TICKS ticks are kept,
//   the values of the later ticks are read and dropped (so the cells that
//   follow are still found), and movie_length becomes MOVIE_MAX_TICKS;
// - a negative length counts as 0 ticks;
// - a file cut short (or holding something that is not an integer): reading
//   stops there; movie_length becomes the number of whole ticks read, so only
//   ticks really in the file are played, and the fields after the cut (the
//   folder and map lines, the start values, the cells) keep what they held;
// - start positions are limited to MAP_COORD_LIMIT cells from the grid in
//   pixels, so the rules' pixel arithmetic cannot overflow.
#pragma once

#include "level/cells.h"
#include "level/map_file.h"

constexpr int MOVIE_MAX_TICKS = 5000;

// Everything a movie file holds, in file order.
struct MovieFields {
    char level_folder[TEXT_SIZE] = "";  // line 1, e.g. "data/levels/tutorial/"
    char map_name[TEXT_SIZE] = "";      // line 2
    int movie_length = MOVIE_MAX_TICKS;
    int start_facing = 0;               // 0 right, 1 left
    int start_pixel_x = 0, start_pixel_y = 0;
    int start_falling = 0, start_ducking = 0, start_looking_up = 0;
    // Per tick: 0 = up, anything else = down.
    int up_keys[MOVIE_MAX_TICKS] = {};
    int down_keys[MOVIE_MAX_TICKS] = {};
    int left_keys[MOVIE_MAX_TICKS] = {};
    int right_keys[MOVIE_MAX_TICKS] = {};
    int action_keys[MOVIE_MAX_TICKS] = {};
    Layer start_cells = {};
};

enum class MovieReadResult {
    complete,    // every value was read, within the limits
    too_long,    // the length was above MOVIE_MAX_TICKS and was cut
    truncated,   // cut short, or negative length: see above
    not_opened,  // the file could not be opened: nothing was changed
};

MovieReadResult read_movie_file(const char *path, MovieFields &m);

// Writes m (movie_length limited to 0..MOVIE_MAX_TICKS) to path, written
// under a temporary name and renamed when complete. False on failure.
bool write_movie_file(const char *path, const MovieFields &m);
