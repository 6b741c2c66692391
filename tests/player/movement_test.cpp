// Mox's movement played as small maps and movies through the simulator's
// engine: turning, walking, edges, tunnels, steps counted, falling off the
// bottom, the exit, blinking and the appear animation.
#include <gtest/gtest.h>

#include "level/level.h"
#include "game/player/player.h"
#include "game/player/rules_tick.h"
#include "tests/player/sim_fixture.h"

namespace mox::test {
namespace {

// Rows 12, 13 and 14: Mox starts at (1,12) on a floor in row 13.
const std::vector<std::string> FLOOR = {"", "####################", ""};
// Cell (1,12) in pixels, at 32 pixels a cell: 1 * 32 = 32 and 12 * 32 = 384.
constexpr int START_X = 32, FLOOR_Y = 384;

using MovementTest = SimTest;

// The wait fills ticks 0 to 40, so the first key in `keys` falls on tick 41, the first tick with
// input enabled. A key pressed earlier would be lost to the appear and shift the ticks expected
// below.
std::string after_appear(const std::string &keys) { return "keys:\nwait 41\n" + keys + "\n"; }

TEST_F(MovementTest, TurnDelayLetsAShortPressOnlyTurn)
{
    struct Case {
        const char *facing;
        int hold;
        // Against the facing, the step starts in the eighth held tick: the key goes down at 41, so
        // 41 + 7 = 48. A hold of 7 ends at tick 47 and only turns him.
        int walk_tick;  // tick the step starts, or -2 for none
    } cases[] = {
        {"left", 1, -2}, {"left", 7, -2}, {"left", 8, 48}, {"left", 20, 48},
        {"right", 1, 41},  // already facing that way: at once
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.facing) + " hold " + std::to_string(c.hold));
        const SimRun run = simulate(map_text(FLOOR), std::string("facing: ") + c.facing + "\n" +
                                                         after_appear("right " + std::to_string(c.hold) + "\nwait 30"));
        // first() gives the number of the first tick that matches, or -2 when none does, so the
        // case without a step compares directly.
        EXPECT_EQ(run.first([](const SimTick &s) { return s.player.walking != 0; }), c.walk_tick);
        // Facing 0 is right. The turn itself has no delay: even a press of one tick turns him in
        // that tick.
        EXPECT_EQ(run.at(41).player.facing, 0);
        if (c.walk_tick < 0) {
            EXPECT_EQ(run.last().player.x, START_X);
        }
    }
}

TEST_F(MovementTest, HeldKeyWalksCellAfterCellWithoutPause)
{
    // A cell takes 16 ticks at 2 pixels a tick, so 64 held ticks, 41 to 104, make exactly four
    // steps.
    const SimRun run = simulate(map_text(FLOOR), after_appear("right 64"));
    for (int t = 41; t <= 104; t++) {
        // Walking must stay -1 even in the ticks where he reaches a cell, such as 57 at x 64: the
        // next step starts in the tick of arrival. The tick that starts the first step, 41, moves
        // him by nothing yet.
        ASSERT_EQ(run.at(t).player.walking, -1) << "tick " << t;
        ASSERT_EQ(run.at(t).player.x, START_X + 2 * (t - 41)) << "tick " << t;
    }
    EXPECT_EQ(run.at(105).player.x, START_X + 4 * 32);
    EXPECT_EQ(run.at(105).player.walking, 0);
    EXPECT_EQ(run.at(105).player.stats.steps_taken, 4);
}

// The turn counter survives while either key is held, so switching from
// right to left while walking turns Mox and walks on at once.
TEST_F(MovementTest, SwitchingKeysWhileWalkingTurnsWithoutDelay)
{
    // Right is held in ticks 41 to 54 and left in 51 to 74, so the two overlap. The step from x 96
    // ends at 128 in tick 57; there only left is held, and he turns and starts back in that same
    // tick, so tick 58 shows 126.
    const SimRun run = simulate(map_text(FLOOR, "start: 3 12"), after_appear("right 10\nleft+right 4\nleft 20"));
    EXPECT_EQ(run.at(57).player.x, 128);
    EXPECT_EQ(run.at(57).player.facing, 1);
    EXPECT_EQ(run.at(57).player.walking, -1);
    EXPECT_EQ(run.at(58).player.x, 126);
}

TEST_F(MovementTest, DirectionKeyWhileDuckingTurnsButKeepsTheStance)
{
    // Left is down for ten ticks, 46 to 55, longer than the eight that start a step from standing.
    // In the last five it is held alone, and he still stays ducked; he rises only in tick 56, when
    // no key is left.
    const SimRun run = simulate(map_text(FLOOR), after_appear("down 5\ndown+left 5\nleft 5\nwait 2"));
    for (int t = 41; t <= 55; t++) {
        ASSERT_EQ(run.at(t).player.x, START_X) << "tick " << t;
        ASSERT_EQ(run.at(t).player.ducking, -1) << "tick " << t;
    }
    EXPECT_EQ(run.at(46).player.facing, 1);
    EXPECT_EQ(run.at(56).player.ducking, 0);
}

TEST_F(MovementTest, NoStepOffTheGridSides)
{
    // These start lines belong to the movie and count in pixels, while a start line given to
    // map_text counts in cells. 608 is column 19, the last of the 20.
    struct Case {
        const char *start;
        const char *keys;
        int x;
    } cases[] = {{"start: 608 384\nfacing: right\n", "right 40", 608}, {"start: 0 384\nfacing: left\n", "left 40", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        const SimRun run = simulate(map_text(FLOOR), c.start + after_appear(c.keys));
        // Here -2 is the wanted answer: in no tick did he move or even begin a step.
        EXPECT_EQ(run.first([&](const SimTick &s) { return s.player.x != c.x || s.player.walking; }), -2);
    }
}

TEST_F(MovementTest, TunnelsLetMoxPassAlongOneAxisOnly)
{
    const std::string floor = "####################";
    struct Case {
        const char *name;
        // In the rows = is a horizontal tunnel and | a vertical one. The second case needs the |
        // in column 2 as a stop, since otherwise he would walk on out of the tunnel that holds him
        // over the gap.
        std::vector<std::string> rows;  // rows 12..14
        const char *start;
        int x, y;  // where Mox ends
    } cases[] = {
        {"walks through a horizontal tunnel", {"...=", floor, ""}, "1 12", 160, FLOOR_Y},
        {"rests in a horizontal tunnel over a gap", {".=|", "#.##################", ""}, "1 12", 32, FLOOR_Y},
        {"cannot walk into a vertical tunnel", {"..|", floor, ""}, "1 12", 32, FLOOR_Y},
        {"cannot walk out of a vertical tunnel", {".|", floor, ""}, "1 12", 32, FLOOR_Y},
        {"falls through a vertical tunnel below", {".|", floor, ""}, "1 11", 32, FLOOR_Y},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // 64 ticks are enough for four cells, so a free walk from column 1 ends at 32 + 128 = 160,
        // and x 32 means he was stopped at once. In the last case he drops into the tunnel from
        // row 11 and is then held there as in the case before it.
        const SimRun run = simulate(map_text(c.rows, std::string("start: ") + c.start), after_appear("right 64"));
        EXPECT_EQ(run.last().player.x, c.x);
        EXPECT_EQ(run.last().player.y, c.y);
        EXPECT_EQ(run.last().player.falling, 0);
    }
}

TEST_F(MovementTest, StepsCountOnlyFromGroundIntoEmptyCells)
{
    struct Case {
        const char *name;
        std::vector<std::string> rows;
        const char *keys;
        // The tunnel walk makes four moves but counts three: column 1 to 2 counts, 2 to 3 enters
        // the tunnel and does not, 3 to 4 and 4 to 5 count. In the last case he leaves a tunnel
        // with a gap below it, so there is no ground to step from.
        int steps;
    } cases[] = {
        {"open ground", FLOOR, "right 16", 1},
        {"into a tunnel, through it and out", {"...=", "####################", ""}, "right 64", 3},
        {"out of a tunnel over a gap", {".=", "#.##################", ""}, "right 16", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const SimRun run = simulate(map_text(c.rows), after_appear(c.keys));
        EXPECT_EQ(run.last().player.stats.steps_taken, c.steps);
    }
}

// The left step has no exit condition: it starts on arrival and is counted,
// and again in the tick the vanish ends, when keys are read once more before
// the level is done.
TEST_F(MovementTest, ArrivingOnTheExitCountsAStepOnlyWithTheLeftKey)
{
    struct Case {
        const char *header;
        // Despite its name this is an extra header line for the movie. Facing left from the start
        // spares the turn delay, so both cases arrive in the same tick.
        const char *keys;
        int steps_on_arrival, steps_when_done;
    } cases[] = {
        {"exit: 3 12\nstart: 5 12\n", "facing: left\n", 3, 4},
        {"exit: 3 12\nstart: 1 12\n", "", 2, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.header);
        const bool left = std::string(c.keys).find("left") != std::string::npos;
        // 200 ticks keep the key down until tick 240, well past the end of the vanish at 115, so
        // the last reading of the keys still finds it held.
        const SimRun run = simulate(map_text(FLOOR, c.header), c.keys + after_appear(left ? "left 200" : "right 200"));
        const int arrival = run.first([](const SimTick &s) { return s.player.exit_reached != 0; });
        // Both starts are two cells from the exit: 2 * 16 = 32 ticks after the step begins at 41.
        ASSERT_EQ(arrival, 73);
        EXPECT_EQ(run.at(arrival).player.x, 96);
        EXPECT_EQ(run.at(arrival).player.walking, 0);
        // With left the count is already one above the two cells walked, although walking reads 0
        // in this tick.
        EXPECT_EQ(run.at(arrival).player.stats.steps_taken, c.steps_on_arrival);
        EXPECT_EQ(run.result.end, SimEnd::exit);
        EXPECT_EQ(run.result.t, arrival + 42);
        EXPECT_EQ(run.last().player.x, 96);
        EXPECT_EQ(run.last().player.stats.steps_taken, c.steps_when_done);
        EXPECT_EQ(run.last().player.level_done, -1);
    }
}

TEST_F(MovementTest, FallingThroughTheExitEndsTheLevel)
{
    const SimRun run = simulate(map_text(FLOOR, "start: 1 8\nexit: 1 10"), "keys:\nwait 1\n");
    const int reached = run.first([](const SimTick &s) { return s.player.exit_reached != 0; });
    // From row 8 to row 10 is 64 pixels, covered in the 32 ticks from 41 to 72, which is 2 a tick.
    EXPECT_EQ(reached, 72);
    EXPECT_EQ(run.at(reached).player.y, 320);
    EXPECT_EQ(run.at(reached).samples, std::vector<int>{4});
    EXPECT_EQ(run.result.end, SimEnd::exit);
    EXPECT_EQ(run.at(reached + 41).player.y, 320);  // held in place while he vanishes
    EXPECT_EQ(run.result.t, reached + 42);            // the vanish lasts 42 ticks
}

TEST_F(MovementTest, BottomRowFallsUntilTheMapReloads)
{
    struct Case {
        const char *row;
        int fell_at;   // 4 px a tick from 448, or 2 px inside a tunnel until 480
    } cases[] = {{".", 49}, {".=", 57}};
    // The fall is reported at y 484, the first position below 480. In the open that is 36 pixels
    // in 9 ticks, 41 to 49; in the tunnel 32 pixels take 16 ticks and the last 4 one more, 41 to
    // 57.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        const SimRun run = simulate(map_text({c.row}, "start: 1 14"), "keys:\nwait 1\n");
        EXPECT_EQ(run.result.end, SimEnd::fell);
        EXPECT_EQ(run.result.t, c.fell_at);
        EXPECT_EQ(run.last().player.y, 484);
        EXPECT_EQ(run.at(42).player.y - run.at(41).player.y, c.fell_at == 49 ? 4 : 2);
    }
    // The rules report the fall and leave the reload to the game loop.
    EXPECT_EQ(player.y, 484);
    // This goes on from the globals as the last case left them. One more tick moves Mox 4 pixels
    // down and reports the fall again, and fading_in at 0 shows that no new appear was started.
    TickHooks no_hooks;
    EXPECT_EQ(rules_tick(player, level, TickInput{}, game_effects(), no_hooks), PlayerStop::fell_off);
    EXPECT_EQ(player.y, 488);
    EXPECT_EQ(player.fading_in, 0);
}

TEST_F(MovementTest, IdleMoxBlinksAfter300TicksForFiveTicks)
{
    // The run must outlast the longest wait allowed below: a second blink may begin as late as
    // tick 305 + 620 = 925.
    const SimRun run = simulate(map_text(FLOOR), "keys:\nwait 1\n", false, 1000);
    std::vector<int> closed;
    for (const SimTick &s : run.ticks)
        if (s.player.look.blinking) closed.push_back(s.t);
    ASSERT_GE(closed.size(), 6u);
    EXPECT_EQ(std::vector<int>(closed.begin(), closed.begin() + 5), (std::vector<int>{300, 301, 302, 303, 304}));
    const int gap = closed[5] - 305;  // idle ticks before the next blink
    EXPECT_GE(gap, 120);
    EXPECT_LE(gap, 620);
}

TEST_F(MovementTest, FirstAppearStaysOpaqueAndEnablesInput)
{
    const SimRun run = simulate(map_text(FLOOR), "keys:\nwait 1\n", false, 50);
    EXPECT_EQ(run.at(-1).samples, std::vector<int>{3});
    // Tick -1 is the state right after the map loaded, before any tick was played.
    for (int t = -1; t <= 41; t++) ASSERT_EQ(run.at(t).player.alpha, 255);
    EXPECT_EQ(run.at(40).player.input_enabled, 0);
    EXPECT_EQ(run.at(41).player.fading, 0);
    EXPECT_EQ(run.at(41).player.input_enabled, -1);
}

} // namespace
} // namespace mox::test
