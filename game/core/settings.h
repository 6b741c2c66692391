// The three settings of data/settings.txt.
#pragma once

constexpr int VOLUME_STEP = 51;

extern int sound_volume;  // 0..255, passed to every sample
extern int music_volume;  // 0..255, MIDI volume
extern int windowed;      // 0 full screen, 1 windowed
