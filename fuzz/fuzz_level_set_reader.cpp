// Any bytes as a level set file: the fields stay terminated and within size,
// and a set that is accepted names a plain first map.
#include <cstdlib>
#include <cstring>

#include "fuzz/input_file.h"
#include "level/level.h"
#include "level/level_sets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string path = write_fuzz_file(data, size);
    LevelSet set;
    const LevelSetRead result = read_level_set_file(path.c_str(), set);
    if (std::strlen(set.name) >= sizeof set.name || std::strlen(set.start_map) >= sizeof set.start_map) std::abort();
    if (result == LevelSetRead::ok && !is_plain_file_name(set.start_map)) std::abort();
    return 0;
}
