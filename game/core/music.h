// Background music: the MIDI songs of data/music, one chosen at random
// whenever none is playing or the player asks for another.
#pragma once

#include <vector>

struct MIDI;

extern std::vector<MIDI *> music_list;  // loaded at start-up, in the order the folder lists them
extern int current_song;                // index of the song last chosen, -1 before the first

// Loads every file of folder whose name ends in ".mid" (the game passes
// "data/music"), named byte for byte. A file that cannot be loaded is fatal
// ("Could not load midi file\n%s.").
void load_music_list(const char *folder);
void destroy_music_list();

// Plays a song of the list once (not looped); an entry without a song is
// fatal ("Could not play MIDI file.").
void play_song(int index);

// A random song of the list, possibly the one just heard; nothing when the
// list is empty.
void next_song();

// Every logic tick: a new song when none is playing.
void music_check();
