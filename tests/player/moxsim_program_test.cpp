// The moxsim program itself, run as other tools run it: its command line, the
// shape of its output and its answers to damaged movies.
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

#include "tests/player/sim_fixture.h"

namespace mox::test {
namespace {

struct Output {
    int status = -1;
    std::vector<std::string> lines;
};

Output run_moxsim(const std::string &args)
{
    Output out;
    FILE *p = popen((std::string(MOXSIM_BIN) + " " + args + " 2>/dev/null").c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf;
    std::string text;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) text.append(buf.data(), n);
    out.status = WEXITSTATUS(pclose(p));
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) out.lines.push_back(line);
    return out;
}

std::string keys_of(const std::string &json)
{
    static const std::regex key_re("\"([a-z_]+)\":");
    std::string keys;
    for (auto it = std::sregex_iterator(json.begin(), json.end(), key_re); it != std::sregex_iterator(); ++it)
        keys += (*it)[1].str() + " ";
    return keys;
}

using MoxsimProgramTest = SimTest;
const std::vector<std::string> FLOOR = {"", "####################", ""};

TEST_F(MoxsimProgramTest, PrintsOneJsonLinePerTickAndAnEndLine)
{
    simulate(map_text(FLOOR), "keys:\nright 2\n", false, 1);
    const Output out = run_moxsim("--ticks 5 " + movie_path());
    ASSERT_EQ(out.status, 0);
    ASSERT_EQ(out.lines.size(), 7u);
    EXPECT_EQ(keys_of(out.lines[0]),
              "t x y facing walking falling rising ducking looking_up step_progress turn_counter teleporting "
              "teleport_arriving fading fading_in fading_out fade_frame alpha input_enabled exit_reached level_done "
              "crumble_armed crumble_x crumble_y blocks_created blocks_destroyed steps_taken restarts samples cells "
              "anims ");
    EXPECT_EQ(out.lines[0].rfind("{\"t\":-1,\"x\":32,\"y\":384,", 0), 0u);
    EXPECT_NE(out.lines[0].find("\"samples\":[3],\"cells\":[[0,13,0],"), std::string::npos);
    EXPECT_EQ(out.lines[1].rfind("{\"t\":0,", 0), 0u);
    EXPECT_NE(out.lines[1].find("\"samples\":[],\"cells\":[],\"anims\":0}"), std::string::npos);
    EXPECT_EQ(out.lines[6], "{\"end\":\"ticks\",\"t\":4}");

    // Default limit: the movie's length + 300 ticks.
    EXPECT_EQ(run_moxsim(movie_path()).lines.back(), "{\"end\":\"ticks\",\"t\":301}");
    EXPECT_EQ(run_moxsim("--autoscript " + movie_path()).lines.back(), "{\"end\":\"movie_end\",\"t\":2}");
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
        const char *end;
    } cases[] = {
        {"longer than 5000 ticks", too_long.str(), "{\"end\":\"ticks\",\"t\":5299}"},
        {"negative length", "data/levels/test/\nt.map\n-7\n0\n32\n384\n0\n0\n0\n", "{\"end\":\"ticks\",\"t\":299}"},
        {"cut short", "data/levels/test/\nt.map\n40\n0\n32\n384\n0\n0\n0\n0\n0\n", "{\"end\":\"ticks\",\"t\":299}"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dir.write("bad.nmv", c.text);
        for (const char *mode : {"", "--autoscript "}) {
            const Output out = run_moxsim(mode + std::string("bad.nmv"));
            EXPECT_EQ(out.status, 0);
            ASSERT_FALSE(out.lines.empty());
            if (*mode == '\0') {
                EXPECT_EQ(out.lines.back(), c.end);
            }
        }
    }
    EXPECT_EQ(run_moxsim("missing.nmv").status, 1);
    dir.write("nomap.nmv", "data/levels/test/\nnone.map\n0\n");
    const Output no_map = run_moxsim("nomap.nmv");
    EXPECT_EQ(no_map.status, 1);
    EXPECT_TRUE(no_map.lines.empty());
    EXPECT_EQ(run_moxsim("--ticks 0 bad.nmv").status, 2);
}

} // namespace
} // namespace mox::test
