// Teleports and Crumbling Blocks, tick by tick through the simulator engine.
#include <gtest/gtest.h>

#include "level/cells.h"
#include "level/data_index.h"
#include "tests/player/sim_fixture.h"

namespace mox::test {
namespace {

using TeleportTest = SimTest;
using CrumbleTest = SimTest;

const std::string FLOOR = "####################";

// Walking onto an entrance Mox stops there, vanishes for 42 ticks, appears at
// the exit over 42 ticks, hangs there meanwhile, and only then falls.
TEST_F(TeleportTest, WalkIntoEntranceVanishAppearThenFall)
{
    const SimRun run =
        simulate(map_text({"", FLOOR, ""}, "teleport: 3 12 -> 10 5"), "keys:\nwait 41\nright 200\n");
    const int caught = run.first([](const SimTick &s) { return s.player.teleporting != 0; });
    ASSERT_EQ(caught, 74);  // the step onto (3,12) ends in tick 73
    EXPECT_EQ(run.at(73).player.x, 96);
    EXPECT_EQ(run.at(73).player.walking, 0);
    EXPECT_EQ(run.at(caught).samples, std::vector<int>{SOUND_VANISH});

    const int arrived = caught + 42;
    EXPECT_EQ(run.at(arrived - 1).player.x, 96);
    EXPECT_EQ(run.at(arrived).player.x, 320);
    EXPECT_EQ(run.at(arrived).player.y, 160);
    EXPECT_EQ(run.at(arrived).player.teleporting, 0);
    EXPECT_EQ(run.at(arrived).player.alpha, 3);  // 255 - 42 * 6
    EXPECT_EQ(run.at(arrived).samples, std::vector<int>{SOUND_APPEAR});

    const int appeared = arrived + 42;
    for (int t = arrived; t < appeared; t++) ASSERT_EQ(run.at(t).player.y, 160) << "tick " << t;
    EXPECT_EQ(run.at(appeared).player.alpha, 255);
    EXPECT_EQ(run.at(appeared).player.fading, 0);
    EXPECT_EQ(run.at(appeared).player.y, 162);
    EXPECT_EQ(run.at(appeared).player.falling, -1);
}

TEST_F(TeleportTest, FallThroughEntranceIsCaughtAtTheExactCell)
{
    const SimRun run =
        simulate(map_text({"", FLOOR, ""}, "start: 1 3\nteleport: 1 6 -> 8 12"), "keys:\nwait 1\n", false, 300);
    const int caught = run.first([](const SimTick &s) { return s.player.teleporting != 0; });
    ASSERT_GE(caught, 0);
    EXPECT_EQ(run.at(caught).player.y, 192);
    EXPECT_EQ(run.at(caught + 42).player.x, 256);
    EXPECT_EQ(run.at(caught + 42).player.y, 384);
}

// The block holds while any pixel column of Mox overlaps its column; the
// overlap is judged from the box at the start of the tick.
TEST_F(CrumbleTest, VanishesInTheTickNoColumnOverlaps)
{
    struct Case {
        const char *name;
        const char *floor;
        const char *movie;
        int cx;
    } cases[] = {
        {"walking right", "#%##################", "keys:\nwait 41\nright 40\n", 1},
        {"walking left", "##%#################", "start: 64 384\nfacing: left\nkeys:\nwait 41\nleft 40\n", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const SimRun run = simulate(map_text({"", c.floor, ""}), c.movie);
        const int gone = run.first([](const SimTick &s) { return !s.cells.empty() && s.t >= 0; });
        ASSERT_EQ(gone, 58);
        EXPECT_EQ(run.at(gone - 1).player.x, c.cx == 1 ? 64 : 32);  // off the column since the tick before
        EXPECT_EQ(run.at(gone).cells, (std::vector<std::array<int, 3>>{{c.cx, 13, CELL_EMPTY}}));
        EXPECT_EQ(run.at(gone).samples, std::vector<int>{SOUND_BLOCK_DESTROYED});
        EXPECT_EQ(run.at(gone).player.crumble_armed, 0);
        EXPECT_EQ(run.at(gone).anims, 1);
        EXPECT_EQ(run.at(gone - 1).player.crumble_armed, -1);
        EXPECT_EQ(run.at(gone - 1).player.crumble_x, c.cx);
    }
}

TEST_F(CrumbleTest, HoldsMoxWhileHeStands)
{
    const SimRun run = simulate(map_text({"", "#%##################", ""}), "keys:\nwait 1\n", false, 200);
    EXPECT_EQ(run.first([](const SimTick &s) { return s.t >= 0 && !s.cells.empty(); }), -2);
    EXPECT_EQ(run.last().player.y, 384);
    EXPECT_EQ(run.last().player.crumble_armed, -1);
}

} // namespace
} // namespace mox::test
