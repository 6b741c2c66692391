/*
 * Reports each requested sample to the observer, then plays it if the sounds datafile has it.
 */
#include "game/core/audio.h"

#include <allegro.h>

#include "game/core/settings.h"
#include "level/datafiles.h"

void no_sound_observer(int) {}

void (*sound_observer)(int sample) = no_sound_observer;

void play_sound(int sample)
{
    sound_observer(sample);
    if (SAMPLE *s = data_sample(sounds_data, sample)) play_sample(s, sound_volume, 127, 1000, 0);
}
