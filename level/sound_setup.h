// Installing the sound drivers, shared by both programs.
#pragma once

// install_sound with autodetected drivers. On a machine without a sound
// device the digital driver is silence, which cannot give the voices asked
// for, and the software MIDI player refuses to start without them: such a
// machine simply runs silent and this returns true. False only for a real
// failure, with allegro_error describing it.
bool install_sound_or_silence();
