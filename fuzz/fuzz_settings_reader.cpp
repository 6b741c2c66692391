// Any bytes as data/settings.txt: the volumes end up within 0..255 and the
// windowed flag is 0 or 1, whatever the file holds.
#include <cstdlib>

#include "fuzz/input_file.h"
#include "game/core/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string path = write_fuzz_file(data, size);
    sound_volume = 255;
    music_volume = 255;
    windowed = 0;
    read_settings(path.c_str());
    if (sound_volume < 0 || sound_volume > VOLUME_MAX || music_volume < 0 || music_volume > VOLUME_MAX) std::abort();
    if (windowed != 0 && windowed != 1) std::abort();
    return 0;
}
