// Sound effects and background music.
#pragma once

// The one way to play a sample of d_sounds.dat: at the effect volume, centre
// pan, normal pitch, no loop.
void play_sound(int sample);

// Called with every sample number play_sound is asked for, before it plays;
// the simulator and tests use it to see which samples a tick played. The game
// leaves it at no_sound_observer.
extern void (*sound_observer)(int sample);
void no_sound_observer(int sample);
