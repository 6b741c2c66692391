#include "game/script/movie.h"

#include <allegro.h>
#include <cstring>

#include "game/core/game_state.h"
#include "level/ticks.h"
#include "level/current_set.h"
#include "level/fatal.h"
#include "level/level.h"
#include "game/player/bound_keys.h"
#include "game/player/play_map.h"
#include "game/player/player.h"
#include "level/text_reader.h"

Movie movie;
int movie_abort_latch = 0;

namespace {

void release_bound_keys() { hold_keys(player.keys, HeldKeys{}); }

} // namespace

HeldKeys movie_keys(const MovieFields &m, int t)
{
    HeldKeys keys;
    if (t < 0 || t >= m.movie_length || t >= MOVIE_MAX_TICKS) return keys;
    keys.up = m.up_keys[t] != 0;
    keys.down = m.down_keys[t] != 0;
    keys.left = m.left_keys[t] != 0;
    keys.right = m.right_keys[t] != 0;
    keys.act = m.action_keys[t] != 0;
    return keys;
}

void apply_movie_start_state(const MovieFields &m)
{
    player.x = m.start_pixel_x;
    player.y = m.start_pixel_y;
    player.falling = m.start_falling;
    player.ducking = m.start_ducking;
    player.looking_up = m.start_looking_up;
    player.facing = m.start_facing;
    std::memcpy(level.solid, m.start_cells, sizeof level.solid);
}

void run_autoscript(const char *path)
{
    // A movie cut before its map lines plays on the map in play.
    copy_text(movie.level_folder, sizeof movie.level_folder, level_dir);
    copy_text(movie.map_name, sizeof movie.map_name, level.file_name);
    if (read_movie_file(path, movie) == MovieReadResult::not_opened)
        fatal_error("Could not load\n%s\nautoscript!", path);
    // The movie decides which map is played.
    copy_text(level_dir, sizeof level_dir, movie.level_folder);
    copy_text(level.file_name, sizeof level.file_name, movie.map_name);
    start_movie_playback();
}

void start_movie_playback()
{
    drop_ticks();
    restart_map_for_play();
    // The appear animation neither holds the movie back nor runs; its mark
    // stays until the next animation.
    player.fading = 0;
    movie.movie_playing = -1;
    movie.movie_pos = 0;
}

void stop_movie()
{
    movie.movie_playing = 0;
    movie.movie_pos = 0;
    release_bound_keys();
}

void play_movie_tick()
{
    if (!key[KEY_F3]) movie_abort_latch = 0;
    if (!movie.movie_playing || player.is_fading()) return;

    // A lesson's script depends on where its movie leaves Mox, and an aborted
    // movie would leave him without his keys: lessons play theirs through.
    if (key[KEY_F3] && movie_abort_latch == 0 && !in_lesson()) {
        movie_abort_latch = -1;
        stop_movie();
        return;
    }
    if (movie.movie_pos == 0) apply_movie_start_state(movie);
    if (movie.movie_pos >= movie.movie_length) {
        movie.movie_playing = 0;
        release_bound_keys();
        player.input_enabled = -1;
        return;
    }

    // Written where the whole game reads the keyboard: the text box and the
    // lesson scripts see these keys too.
    hold_keys(player.keys, movie_keys(movie, movie.movie_pos));
    movie.movie_pos += 1;

    player.handle_input();
}
