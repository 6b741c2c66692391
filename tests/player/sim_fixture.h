// Small maps and movies, written as text into a scratch folder and played
// through the simulator's engine in-process.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/moxsim/sim_engine.h"
#include "tests/support/test_support.h"

namespace mox::test {

// Keys mode starts with the map's appear animation: input is first read in
// this tick.
constexpr int FIRST_INPUT_TICK = 41;

// A map as text from its lowest rows: rows are padded to 20 cells with '.',
// and empty rows are added on top up to 15. header holds extra "key: value"
// lines (start, exit, teleports, legend); an exit far away is the default.
std::string map_text(const std::vector<std::string> &bottom_rows, const std::string &header = "");

struct SimRun {
    std::vector<SimTick> ticks;  // ticks[0] is the -1 line
    SimResult result;

    const SimTick &at(int t) const { return ticks.at(static_cast<size_t>(t + 1)); }
    const SimTick &last() const { return ticks.back(); }
    // The first tick whose state satisfies pred, or -2 if none does.
    int first(const std::function<bool(const SimTick &)> &pred) const;
};

class SimTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();

    // Writes the map and the movie (folder and map lines are added unless the
    // text has them) into data/levels/test/ and simulates the movie.
    SimRun simulate(const std::string &map, const std::string &movie, bool autoscript = false, int ticks = 0);
    std::string movie_path() const { return "data/levels/test/t.nmv"; }

    ScratchDir dir;
};

} // namespace mox::test
