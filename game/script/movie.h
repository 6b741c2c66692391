// Movies: recorded key states that drive Mox, one entry per tick, played on
// the level they name from the state they store. The game plays them as
// autoscripts (tutorials, credits).
#pragma once

#include "game/player/mox_state.h"
#include "level/movie_file.h"

struct Movie : MovieFields {
    int movie_pos = 0;      // the next tick to play
    int movie_playing = 0;  // flag
};

// The game's one movie.
extern Movie movie;

// Set by an F3 press that stopped a movie; a held F3 stops no later movie.
extern int movie_abort_latch;

// Loads the movie at path (the levels folder and map of its first two lines
// become the current ones; a movie that lacks them plays on the map in play),
// restarts that level and starts playing. A file
// that cannot be opened is fatal: "Could not load\n%s\nautoscript!".
void run_autoscript(const char *path);

// The five keys of tick t (all up outside the movie).
HeldKeys movie_keys(const MovieFields &m, int t);

// The movie already in `movie` from its first tick, on the map in play
// (level_dir, level.file_name), which is loaded again: the last part of
// run_autoscript, for a movie whose map is named elsewhere.
void start_movie_playback();

// Puts Mox at the movie's start (x, y, falling, ducking, looking_up,
// facing) and its stored cells into the level's solid layer, as the first
// tick of playback does.
void apply_movie_start_state(const MovieFields &m);

// Stops playback where it is, with none of the five bound keys left down;
// input_enabled is not changed. KEY_F3 does this, and so does leaving the
// level for the title screen.
void stop_movie();

// One tick of playback, the rules tick's movie step after Mox's update:
// restores the start state on the first tick, then sets the five bound keys
// from the movie and calls Player::handle_input. Waits while Mox fades;
// KEY_F3 stops playback, except during a lesson.
void play_movie_tick();
