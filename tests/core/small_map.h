// Small maps for the tests of play: written as text, entered the game's way.
#pragma once

#include <string>
#include <vector>

#include "game/core/map_entry.h"
#include "tests/support/headless_game.h"
#include "tests/support/test_support.h"

namespace mox::test {

// A map from its lowest rows (padded with empty cells to 20 x 15); Mox at
// (1, 12) and the exit at (19, 0) unless the header lines say otherwise.
std::string small_map(const std::vector<std::string> &bottom_rows, const std::string &header = "");

// Writes the map as data/levels/test/t.map (under the test's scratch folder),
// makes that folder the current one and enters the map by the given way.
void enter_small_map(const std::string &text, MapEntry how = MapEntry::new_game);

// Play headless in a scratch folder: each frame lets one tick pass (so the
// wipes go on), and the main menu and the statistics screen return at once.
class SmallMapPlay : public HeadlessGame {
protected:
    void SetUp() override;
    static void run_ticks(int n);

    ScratchDir dir;
};

} // namespace mox::test
