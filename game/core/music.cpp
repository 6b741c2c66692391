#include "game/core/music.h"

#include <allegro.h>

#include "game/core/random.h"
#include "level/fatal.h"

std::vector<MIDI *> music_list;
int current_song = -1;

namespace {

int add_song(const char *path, int attributes, void *param)
{
    MIDI *song = load_midi(path);
    if (!song) fatal_error("Could not load midi file\n%s.", path);
    music_list.push_back(song);
    return 0;
}

} // namespace

void load_music_list(const char *pattern)
{
    // Folders are skipped: only files can be songs.
    for_each_file_ex(pattern, 0, FA_DIREC, add_song, nullptr);
}

void destroy_music_list()
{
    for (MIDI *song : music_list) destroy_midi(song);
    music_list.clear();
    current_song = -1;
}

void play_song(int index)
{
    MIDI *song = index >= 0 && index < static_cast<int>(music_list.size()) ? music_list[index] : nullptr;
    if (!song) fatal_error("Could not play MIDI file.");
    stop_midi();
    play_midi(song, 0);
}

void next_song()
{
    if (music_list.empty()) return;
    current_song = random_in_range(0, static_cast<int>(music_list.size()));
    play_song(current_song);
}

void music_check()
{
    if (midi_pos < 0) next_song();
}
