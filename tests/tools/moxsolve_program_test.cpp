// The moxsolve program as a level designer runs it: its exit statuses, its
// report and the files it writes.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>

#include "level/map_text.h"
#include "tests/support/test_support.h"
#include "tools/movietext/movie_text.h"
#include "tools/moxsolve/solution_check.h"

namespace mox::test {
namespace {

struct Output {
    int status = -1;
    std::string text;  // stdout and stderr
};

// Runs the program through the shell, which splits args into words; a path with a space needs its
// own quotes, as the level33 case has.
Output run_moxsolve(const std::string &args)
{
    Output out;
    FILE *p = popen((std::string(MOXSOLVE_BIN) + " " + args + " 2>&1").c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.text.append(buf.data(), n);
    // pclose() waits for the child and returns a wait status, not the exit code: an exit with 3
    // arrives as 768 on Linux, and WEXITSTATUS makes it 3 again.
    out.status = WEXITSTATUS(pclose(p));
    return out;
}

// A failed ASSERT here leaves just this function; the test that called it goes on.
void write_map(const ScratchDir &dir, const std::string &path, const std::string &picture)
{
    MapFields m;
    std::string error;
    ASSERT_TRUE(map_from_text("name: Test\nfile: t.map\nnext: end\nsolid:\n" + picture, m, error)) << error;
    dir.write(path + ".keep", "");
    ASSERT_TRUE(write_map_file(path.c_str(), m));
}

// Thirteen empty rows above the two given ones make the 15 rows of a map, so the given rows are y
// 13 and 14.
std::string rows(const std::string &bottom_two)
{
    std::string text;
    for (int i = 0; i < 13; i++) text += "....................\n";
    return text + bottom_two;
}

TEST(MoxsolveProgram, AnswersWithItsStatusAndWritesAMovieThatReachesTheExit)
{
    ScratchDir dir;
    // Mox starts at x 1 and the exit is at x 5, with a hole in the floor at x 3. One step right, a
    // block into the hole and three more steps make the 5 moves expected below.
    write_map(dir, "maps/gap.map", rows(".@...X..............\n###.################\n"));
    write_map(dir, "maps/boxed.map", rows("#.@.#........X......\n#!!!#...............\n"));
    // An exit in the sky: blocks cannot be stacked, which the proof over cells sees at once.
    const std::string floor = rows(".@..................\n####################\n");
    // A row is 20 cells and a newline, so substr(21) drops the top empty row and the exit's row
    // takes its place at y 0.
    write_map(dir, "maps/sky.map", "...................X\n" + floor.substr(21));
    struct Case {
        const char *args;
        int status;
        const char *says;
    } cases[] = {
        {"maps/gap.map --out gap.nmv --text gap.txt", 0, "moves:    5 (right, act below, right x3)"},
        {"maps/boxed.map", 1, "exit:     unreachable"},
        {"maps/sky.map", 1, "exit:     unreachable: not even a relaxed search"},
        {"'data/levels/original levels/level33.map' --budget-states 500", 3, "the budget of 500 states ran out"},
        {"maps/none.map", 4, "moxsolve: cannot open the map: maps/none.map"},
        {"", 2, "usage: moxsolve MAP.map"},
        {"maps/gap.map --budget-states 0", 2, "usage:"},
        {"maps/gap.map --budget-seconds soon", 2, "usage:"},
        {"maps/gap.map maps/boxed.map", 2, "usage:"},
        {"--help", 0, "--cheese-movie FILE"},
        // A file that cannot be written is named before the map is even read.
        {"maps/none.map --out no/such/folder.nmv", 5, "cannot write no/such/folder.nmv: no such folder"},
        {"maps/gap.map --text maps", 5, "cannot write maps: not a regular file"},
        {"maps/gap.map --steps", 0, "act below  (2, 13) facing right, 2 ticks, (3, 14) Down Block"},
        {"maps/gap.map --count --ablate --cheese --json", 0, "\"count\":{\"end\":\"found\""},
        {"maps/gap.map --count --count-cap 0", 2, "usage:"},
    };
    // The first case leaves gap.nmv and gap.txt in the scratch folder for the checks after the
    // loop.
    for (const Case &c : cases) {
        const Output out = run_moxsolve(c.args);
        if (std::string(c.args) == "--help") {
            EXPECT_EQ(out.text.rfind("usage: moxsolve", 0), 0u);
        }
        EXPECT_EQ(out.status, c.status) << c.args << "\n" << out.text;
        EXPECT_NE(out.text.find(c.says), std::string::npos) << c.args << "\n" << out.text;
    }

    // Both files hold the same solution, and it reaches the exit.
    auto movie = std::make_unique<MovieFields>();
    ASSERT_NE(read_movie_file("gap.nmv", *movie), MovieReadResult::not_opened);
    EXPECT_EQ(replay_solution(*movie).end, SimEnd::exit);
    auto from_text = std::make_unique<MovieFields>();
    std::string error;
    ASSERT_TRUE(movie_from_text(dir.read("gap.txt"), *from_text, error)) << error;
    // Both go through movie_to_text(), so the comparison is of contents and not of how gap.txt is
    // laid out.
    EXPECT_EQ(movie_to_text(*from_text), movie_to_text(*movie));
}

} // namespace
} // namespace mox::test
