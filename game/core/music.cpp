/*
 * Keeps the loaded MIDI songs in one list and plays them one at a time. music_check polls
 * Allegro's position, next_song draws an index, and play_song checks it before starting.
 */
#include "game/core/music.h"

#include <allegro.h>
#include <cstdio>

#include "game/core/random.h"
#include "level/fatal.h"
#include "level/folder_list.h"
#include "level/safe_open.h"
#include "level/stdio_packfile.h"

std::vector<MIDI *> music_list;
int current_song = -1;

namespace {

// Opened here rather than by load_midi, which would pass the name through
// Allegro's text format and lose a byte that is not UTF-8.
MIDI *load_song(const char *path)
{
    FILE *f = open_regular_file(path);
    if (!f) return nullptr;
    MIDI *song = nullptr;
    if (PACKFILE *pf = stdio_packfile(f)) {
        song = load_midi_pf(pf);
        pack_fclose(pf);
    }
    // f is closed on both paths, after any packfile reading through it.
    std::fclose(f);
    return song;
}

} // namespace

void load_music_list(const char *folder)
{
    for (const FolderEntry &file : list_files(folder, ".mid")) {
        MIDI *song = load_song(file.path.c_str());
        if (!song) fatal_error("Could not load midi file\n%s.", file.path.c_str());
        music_list.push_back(song);
    }
}

void destroy_music_list()
{
    for (MIDI *song : music_list) destroy_midi(song);
    // The pointers are dead once destroyed, and an empty list makes next_song return early.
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
    // The empty check above keeps the span from being zero; three songs give 0 to 2.
    current_song = random_in_range(0, static_cast<int>(music_list.size()));
    play_song(current_song);
}

void music_check()
{
    // Allegro makes midi_pos negative when no MIDI is playing.
    if (midi_pos < 0) next_song();
}
