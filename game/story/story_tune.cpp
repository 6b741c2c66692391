#include "game/story/story_tune.h"

#include <allegro.h>

#include "level/data_index.h"
#include "level/datafiles.h"

void play_story_tune()
{
    stop_midi();
    MIDI *tune = data_midi(system_data, SYS_STORY_TUNE);
    // Allegro's player needs its timer, which only the running game has;
    // without a driver it would play nothing anyway.
    if (tune && midi_driver && midi_driver->id != MIDI_NONE) play_midi(tune, TRUE);
}
