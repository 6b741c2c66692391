#include "tests/support/shipped_sets.h"

#include <algorithm>
#include <filesystem>

#include "level/current_set.h"
#include "level/level_sets.h"

namespace mox::test {

namespace fs = std::filesystem;

namespace {

ShippedChain walk(const std::string &name, const std::string &dir, const std::string &first_map, bool original)
{
    ShippedChain c;
    c.name = name;
    c.dir = dir;
    c.first_map = first_map;
    c.original = original;
    // Sources of the default set lie in data/levels/src/ itself, those of
    // another set in a folder of the set folder's name below it.
    c.src = "data/levels/src/";
    if (!original) c.src += fs::path(dir).parent_path().filename().string() + "/";
    c.solutions = c.src + "solutions/";
    ChainEnd end = ChainEnd::missing_map;
    c.maps = chain_maps(dir.c_str(), first_map.c_str(), &end);
    c.complete = end == ChainEnd::end;
    return c;
}

} // namespace

std::vector<ShippedChain> shipped_chains()
{
    std::vector<ShippedChain> chains{walk("Original Levels", DEFAULT_LEVEL_DIR, DEFAULT_FIRST_MAP, true)};
    std::vector<std::string> set_files;
    for (const auto &entry : fs::recursive_directory_iterator("data/levels"))
        if (entry.is_regular_file() && entry.path().extension() == ".nls") set_files.push_back(entry.path().string());
    std::sort(set_files.begin(), set_files.end());
    for (const std::string &path : set_files) {
        LevelSet set;
        if (read_level_set_file(path.c_str(), set) == LevelSetRead::ok) {
            chains.push_back(walk(set.name, set.dir, set.start_map, false));
        } else {
            ShippedChain broken;  // an unreadable set file is a chain that never completes
            broken.name = path;
            chains.push_back(broken);
        }
    }
    return chains;
}

} // namespace mox::test
