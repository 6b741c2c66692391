/*
 * Keeps the settings in globals and carries them to and from a small text file.
 */
#include "game/core/settings.h"

#include <allegro.h>
#include <cstdio>

#include "level/safe_write.h"
#include "level/text_reader.h"

int sound_volume = VOLUME_MAX;
int music_volume = VOLUME_MAX;
int windowed = 0;
int stored_windowed = 0;

void read_settings(const char *path)
{
    TextReader in(path);
    int value;
    if (in.is_open()) {
        // Clamped on reading: 300 becomes 255 and -5 becomes 0.
        if (in.read_int(value)) sound_volume = MID(0, value, VOLUME_MAX);
        if (in.read_int(value)) music_volume = MID(0, value, VOLUME_MAX);
        if (in.read_int(value)) windowed = value != 0 ? 1 : 0;
    }
    stored_windowed = windowed;
}

bool write_settings(const char *path)
{
    // Three ints of at most 11 characters, two newlines and the terminator need 36 bytes.
    char text[64];
    std::snprintf(text, sizeof text, "%d\n%d\n%d", sound_volume, music_volume, stored_windowed);
    return write_file_safely(path, [&](FILE *out) { return std::fputs(text, out) >= 0; });
}
