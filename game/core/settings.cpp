#include "core/settings.h"

int sound_volume = 255;
int music_volume = 255;
int windowed = 0;
