// Any bytes as a saved game: the fields stay terminated, and a save that is
// accepted names a folder below the game's, plain map names and real keys.
#include <allegro.h>
#include <cstdlib>
#include <cstring>

#include "fuzz/input_file.h"
#include "game/menu/saved_games.h"
#include "level/level.h"

namespace {

// A ".." between slashes (or at either end): a way out of the folder.
bool has_parent_part(const char *dir)
{
    for (const char *p = std::strstr(dir, ".."); p; p = std::strstr(p + 1, ".."))
        if ((p == dir || p[-1] == '/') && (p[2] == '\0' || p[2] == '/')) return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string path = write_fuzz_file(data, size);
    SaveGame save;
    const SaveFileRead result = read_save_file(path.c_str(), save);
    for (const char *text : {save.level_dir, save.map_file, save.set_name, save.first_map, save.set_file})
        if (std::strlen(text) >= TEXT_SIZE) std::abort();
    if (result != SaveFileRead::ok) return 0;
    if (!is_safe_level_dir(save.level_dir) || save.level_dir[0] == '/' || has_parent_part(save.level_dir) ||
        !is_plain_file_name(save.map_file) || !is_plain_file_name(save.first_map))
        std::abort();
    for (int k : save.keys)
        if (k <= 0 || k >= KEY_MAX) std::abort();
    return 0;
}
