// The level chains the game ships: the default set and every set file found
// below data/levels/, each with the folder of its text sources and stored
// solutions. Run from the repository root or a ScratchDir.
#pragma once

#include <string>
#include <vector>

namespace mox::test {

struct ShippedChain {
    std::string name;                // "Original Levels", or the set file's second line
    std::string dir;                 // the maps' folder, ending in "/"
    std::string first_map;
    bool original = false;           // the default set: its first two levels teach, they are no puzzles
    std::string src;                 // text sources "<src><map stem>.txt", ending in "/"
    std::string solutions;           // stored solutions "<solutions><map stem>.nmv" and ".txt"
    std::vector<std::string> maps;   // the chain's map file names, in order
    bool complete = false;           // the walk ended on a map whose next map is "end"
};

// The default set first, then the set files below data/levels/ by path.
std::vector<ShippedChain> shipped_chains();

} // namespace mox::test
