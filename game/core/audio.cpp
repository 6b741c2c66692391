#include "game/core/audio.h"

#include <allegro.h>

#include "game/core/settings.h"
#include "level/datafiles.h"

void (*sound_observer)(int sample) = nullptr;

void play_sound(int sample)
{
    if (sound_observer) sound_observer(sample);
    if (SAMPLE *s = data_sample(sounds_data, sample)) play_sample(s, sound_volume, 127, 1000, 0);
}
