// The moxsim program itself, run as other tools run it: its command line, the
// shape of its output and its answers to damaged movies.
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "tests/player/sim_fixture.h"

namespace mox::test {
namespace {

struct Output {
    // Stays -1 when the program could not be started, which matches none of the exit codes
    // expected below.
    int status = -1;
    std::vector<std::string> lines;
};

Output run_moxsim(const std::string &args)
{
    Output out;
    // The shell splits `args`, so one string can carry several arguments. The program inherits the
    // current folder, which is how it finds movies named without a path. Error messages are
    // dropped and only standard output is kept.
    FILE *p = popen((std::string(MOXSIM_BIN) + " " + args + " 2>/dev/null").c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf;
    std::string text;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) text.append(buf.data(), n);
    // The output is read to its end first. pclose then waits for the program and gives its wait
    // status, from which WEXITSTATUS takes the exit code.
    out.status = WEXITSTATUS(pclose(p));
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) out.lines.push_back(line);
    return out;
}

using nlohmann::json;

// Every line moxsim prints is one JSON object.
std::vector<json> parsed(const Output &out)
{
    std::vector<json> values;
    for (const std::string &line : out.lines) {
        // With exceptions off, a line that is not JSON gives a discarded value. That is no object,
        // so the check below fails and prints the line while the rest are still parsed.
        json value = json::parse(line, nullptr, false);
        EXPECT_TRUE(value.is_object()) << line;
        values.push_back(value);
    }
    return values;
}

std::set<std::string> names_of(const json &object)
{
    std::set<std::string> names;
    for (const auto &item : object.items()) names.insert(item.key());
    return names;
}

using MoxsimProgramTest = SimTest;
const std::vector<std::string> FLOOR = {"", "####################", ""};

TEST_F(MoxsimProgramTest, PrintsOneJsonLinePerTickAndAnEndLine)
{
    // Run for the map and movie files it leaves behind, which the program then reads; its own
    // result is not used.
    simulate(map_text(FLOOR), "keys:\nright 2\n", false, 1);
    const Output out = run_moxsim("--ticks 5 " + movie_path());
    ASSERT_EQ(out.status, 0);
    const std::vector<json> lines = parsed(out);
    // The start line, the ticks 0 to 4 and the end line: 1 + 5 + 1.
    ASSERT_EQ(lines.size(), 7u);
    const std::set<std::string> tick_names = {
        "t", "x", "y", "facing", "walking", "falling", "rising", "ducking", "looking_up", "step_progress",
        "turn_counter", "teleporting", "teleport_arriving", "fading", "fading_in", "fading_out", "fade_frame", "alpha",
        "input_enabled", "exit_reached", "level_done", "crumble_armed", "crumble_x", "crumble_y", "blocks_created",
        "blocks_destroyed", "steps_taken", "restarts", "samples", "cells", "anims"};
    // Every line but the end line carries the full set of names, and line i is tick i - 1.
    for (size_t i = 0; i < 6; i++) {
        EXPECT_EQ(names_of(lines[i]), tick_names) << out.lines[i];
        EXPECT_EQ(lines[i].value("t", -99), static_cast<int>(i) - 1);
    }

    // The -1 line: the state after the map loaded, every cell of the map and
    // the appear sound; later lines hold only what changed.
    const json &start = lines[0];
    EXPECT_EQ(start["x"], 32);
    EXPECT_EQ(start["y"], 384);
    EXPECT_EQ(start["facing"], 0);
    EXPECT_EQ(start["fading_in"], -1);
    EXPECT_EQ(start["input_enabled"], 0);
    EXPECT_EQ(start["samples"], json::array({3}));
    ASSERT_TRUE(start["cells"].is_array());
    EXPECT_EQ(start["cells"].size(), 20u);  // the floor row
    // A cell is column, row and code, so this is the left end of the floor in row 13.
    EXPECT_EQ(start["cells"][0], json::array({0, 13, 0}));
    // Nothing changed in tick 0, but the lists are still printed, empty.
    EXPECT_EQ(lines[1]["samples"], json::array());
    EXPECT_EQ(lines[1]["cells"], json::array());
    EXPECT_EQ(lines[1]["anims"], 0);
    EXPECT_EQ(lines[6], (json{{"end", "ticks"}, {"t", 4}}));

    // Default limit: the movie's length + 300 ticks.
    EXPECT_EQ(parsed(run_moxsim(movie_path())).back(), (json{{"end", "ticks"}, {"t", 301}}));
    // The movie has two ticks. By keys alone the run stops at the limit of 302 ticks, whose last
    // is 301; as an autoscript it ends in tick 2, the first one after the recorded keys.
    EXPECT_EQ(parsed(run_moxsim("--autoscript " + movie_path())).back(), (json{{"end", "movie_end"}, {"t", 2}}));
}

TEST_F(MoxsimProgramTest, DamagedMoviesNeverCrashIt)
{
    simulate(map_text(FLOOR), "keys:\nwait 1\n", false, 1);
    std::ostringstream too_long;
    too_long << "data/levels/test/\nt.map\n6000\n0\n32\n384\n0\n0\n0\n";
    for (int i = 0; i < 6000 * 5; i++) too_long << "1\n";
    struct Case {
        const char *name;
        std::string text;
        // The length kept plus 300, less one because ticks count from 0: 5000 + 300 - 1 = 5299.
        // The other two keep no whole tick, which gives 299.
        int last_tick;
    } cases[] = {
        {"longer than 5000 ticks", too_long.str(), 5299},
        {"negative length", "data/levels/test/\nt.map\n-7\n0\n32\n384\n0\n0\n0\n", 299},
        {"cut short", "data/levels/test/\nt.map\n40\n0\n32\n384\n0\n0\n0\n0\n0\n", 299},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dir.write("bad.nmv", c.text);
        for (const char *mode : {"", "--autoscript "}) {
            const Output out = run_moxsim(mode + std::string("bad.nmv"));
            EXPECT_EQ(out.status, 0);
            ASSERT_FALSE(out.lines.empty());
            // The empty mode is the plain run, whose last line is known exactly. As an autoscript
            // only a normal exit and some output are asked for.
            if (*mode == '\0') {
                EXPECT_EQ(parsed(out).back(), (json{{"end", "ticks"}, {"t", c.last_tick}}));
            }
        }
    }
    EXPECT_EQ(run_moxsim("missing.nmv").status, 1);
    // A map that is missing, or a folder, is reported before any tick.
    dir.write("data/levels/test/folder.map/.keep", "");
    for (const char *map : {"none.map", "folder.map"}) {
        // The movie stops after its length, but its first two lines are enough to name the map to
        // load.
        dir.write("nomap.nmv", std::string("data/levels/test/\n") + map + "\n0\n");
        const Output no_map = run_moxsim("nomap.nmv");
        EXPECT_EQ(no_map.status, 1) << map;
        EXPECT_TRUE(no_map.lines.empty()) << map;
    }
    // bad.nmv is still there from the loop, so the 2 answers the tick count of 0 and not a missing
    // file, which gives 1.
    EXPECT_EQ(run_moxsim("--ticks 0 bad.nmv").status, 2);
}

} // namespace
} // namespace mox::test
