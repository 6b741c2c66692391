/*
 * Tries with MIDI, then without, and accepts the second result only when the digital driver is the
 * silent one.
 */
#include "level/sound_setup.h"

#include <allegro.h>
#include <cstdio>

bool install_sound_or_silence()
{
    if (install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, nullptr) == 0) return true;
    char error[ALLEGRO_ERROR_SIZE];
    // Kept because the retry can overwrite allegro_error.
    std::snprintf(error, sizeof error, "%s", allegro_error);
    reserve_voices(-1, -1);
    if (install_sound(DIGI_AUTODETECT, MIDI_NONE, nullptr) == 0) {
        if (digi_driver->id == DIGI_NONE) return true;
        remove_sound();
    }
    std::snprintf(allegro_error, ALLEGRO_ERROR_SIZE, "%s", error);
    return false;
}
