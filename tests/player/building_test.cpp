// Building and destroying blocks: single calls of Player::handle_input on a
// prepared level for the rules of one press, and movies through the
// simulator engine for what spans ticks.
#include <allegro.h>
#include <cstring>
#include <gtest/gtest.h>

#include "level/block_animation.h"
#include "game/core/audio.h"
#include "game/core/block_strips.h"
#include "game/core/game_state.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "level/level.h"
#include "game/player/player.h"
#include "game/script/play_state.h"
#include "game/script/tutorial.h"
#include "tests/player/sim_fixture.h"

namespace mox::test {
namespace {

// The samples played since the last SetUp, in order. Tests compare the whole list, so an extra
// sound fails them just as a missing one does.
std::vector<int> samples_heard;
void hear(int sample) { samples_heard.push_back(sample); }

// Chooses the key held along with the action key: none, down or up. That in turn decides which of
// the three blocks a press builds or destroys.
enum Stance { STANDING, DUCKING, LOOKING_UP };

// Mox at rest in cell (5,5) of an empty level, the ground under him given.
class PressTest : public ::testing::Test {
protected:
    // Runs once for the suite. The data is loaded first because the frame counts describe the
    // block strips it holds.
    static void SetUpTestSuite()
    {
        load_game_data();
        compute_block_strip_frames();
    }

    // Table tests also call this by hand before each case, with no TearDown between. It must
    // therefore undo whatever a press changes: the cells, the statistics, the running animations
    // and the action latch, which would otherwise swallow the next case's press.
    void SetUp() override
    {
        reset_play_state();
        level.clear();
        samples_heard.clear();
        sound_observer = hear;
    }
    // The observer, the lesson and the key array are global and outlive the fixture, so they are
    // put back here for the tests that follow.
    void TearDown() override
    {
        sound_observer = no_sound_observer;
        set_tutorial_lesson(-1);
        for (int k = 0; k < KEY_MAX; k++) key[k] = 0;
    }

    // Puts Mox exactly on a cell and sets only the cell below him. Facing 0 is right and 1 is
    // left. With cells of 32 pixels, cell (5,5) is x 160, y 160 and the ground is cell (5,6).
    void place(int cx, int cy, int ground, int facing = 0)
    {
        player.x = cx * TILE_SIZE;
        player.y = cy * TILE_SIZE;
        player.facing = facing;
        level.set_solid(cx, cy + 1, ground);
    }

    // One press of the action key with the stance key held, as one call of
    // handle_input.
    void press(Stance stance)
    {
        // All three keys are written on each call, so a stance from an earlier press cannot
        // linger. The action key stays down afterwards; a second press needs a call of
        // handle_input with the key up in between.
        key[player.keys[Action::act]] = -1;
        key[player.keys[Action::down]] = stance == DUCKING ? -1 : 0;
        key[player.keys[Action::up]] = stance == LOOKING_UP ? -1 : 0;
        player.handle_input();
    }
};

// The ground rule for every code, for each of the three blocks.
TEST_F(PressTest, GroundRuleDecidesWhetherMoxMayBuild)
{
    struct Row {
        int ground;
        bool standing, down, up;  // may build
    } rows[] = {
        {CELL_EMPTY, false, false, false},
        {CELL_UP_BLOCK, false, false, false},
        {CELL_STANDING_BLOCK, false, false, false},
        {CELL_DOWN_BLOCK, false, false, false},
        {CELL_ALL_RESTRICTION, false, false, false},
        {CELL_STANDING_RESTRICTION, false, true, true},
        {CELL_DOWN_RESTRICTION, true, false, true},
        {CELL_UP_RESTRICTION, true, true, false},
        {CELL_CRUMBLING, false, false, false},
        {CELL_HORIZONTAL_TUNNEL, true, true, true},
        {CELL_VERTICAL_TUNNEL, true, true, true},
        {0, true, true, true},
        {37, true, true, true},
    };
    struct Kind {
        Stance stance;
        int cx, cy, code;  // where the block goes
        // A pointer to one of Row's flags, so each stance names the column that holds its answer.
        // The Up Block goes into Mox's own cell, the Standing Block into the cell ahead, and the
        // Down Block into the cell ahead and one row lower.
        bool Row::*allowed;
    } kinds[] = {
        {STANDING, 6, 5, CELL_STANDING_BLOCK, &Row::standing},
        {DUCKING, 6, 6, CELL_DOWN_BLOCK, &Row::down},
        {LOOKING_UP, 5, 5, CELL_UP_BLOCK, &Row::up},
    };
    for (const Row &r : rows)
        for (const Kind &k : kinds) {
            SCOPED_TRACE("ground " + std::to_string(r.ground) + ", stance " + std::to_string(k.stance));
            SetUp();
            place(5, 5, r.ground);
            press(k.stance);
            // Reads the flag for this stance from the row. On a Down Restriction Block, for
            // example, ducking gives false, so cell (6,6) must stay empty and the refusal sound is
            // heard, while standing gives true and fills (6,5).
            const bool built = r.*k.allowed;
            // Looking up on an Up Block destroys it instead (tested below).
            if (k.stance == LOOKING_UP && r.ground == CELL_UP_BLOCK) continue;
            EXPECT_EQ(level.solid_at(k.cx, k.cy), built ? k.code : CELL_EMPTY);
            EXPECT_EQ(samples_heard, std::vector<int>{built ? SOUND_BLOCK_BUILT : SOUND_REFUSED});
            EXPECT_EQ(player.stats.blocks_created, built ? 1 : 0);
            // Only an Up Block lifts Mox, since it fills the cell he is in.
            EXPECT_EQ(player.rising, built && k.stance == LOOKING_UP ? -1 : 0);
            EXPECT_EQ(block_animations.size(), built ? 1u : 0u);
        }
}

TEST_F(PressTest, UpBlockNeedsRoomAboveAndNoTunnelAround)
{
    struct Case {
        const char *name;
        int cy;          // Mox's row
        int above, own;  // codes of the cell above him and of his own cell
        bool built;
    } cases[] = {
        {"open", 5, CELL_EMPTY, CELL_EMPTY, true},
        {"vertical tunnel above", 5, CELL_VERTICAL_TUNNEL, CELL_EMPTY, true},
        {"top row", 0, CELL_EMPTY, CELL_EMPTY, false},
        {"tile above", 5, 0, CELL_EMPTY, false},
        {"Standing Block above", 5, CELL_STANDING_BLOCK, CELL_EMPTY, false},
        {"horizontal tunnel above", 5, CELL_HORIZONTAL_TUNNEL, CELL_EMPTY, false},
        {"inside a horizontal tunnel", 5, CELL_EMPTY, CELL_HORIZONTAL_TUNNEL, false},
        {"inside a vertical tunnel", 5, CELL_EMPTY, CELL_VERTICAL_TUNNEL, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Ground code 0 permits all three blocks, so a refusal here can come only from the cell
        // above or from his own cell.
        place(5, c.cy, 0);
        // In row 0 there is no row above to write to; the missing row is itself the reason for the
        // refusal.
        if (c.cy > 0) level.set_solid(5, c.cy - 1, c.above);
        level.set_solid(5, c.cy, c.own);
        press(LOOKING_UP);
        // After a refusal his own cell must keep its code, so a tunnel he stands in is not
        // overwritten.
        EXPECT_EQ(level.solid_at(5, c.cy), c.built ? CELL_UP_BLOCK : c.own);
        EXPECT_EQ(player.rising, c.built ? -1 : 0);
        EXPECT_EQ(samples_heard, std::vector<int>{c.built ? SOUND_BLOCK_BUILT : SOUND_REFUSED});
    }
}

// Destroying is never limited by the ground; each block is destroyed from
// its own place.
TEST_F(PressTest, DestroyingFromAnyGround)
{
    struct Case {
        const char *name;
        Stance stance;
        int ground;
        int cx, cy, code;  // the block to destroy
    } cases[] = {
        {"Standing Block from an All Restriction Block", STANDING, CELL_ALL_RESTRICTION, 6, 5, CELL_STANDING_BLOCK},
        {"Down Block from an All Restriction Block", DUCKING, CELL_ALL_RESTRICTION, 6, 6, CELL_DOWN_BLOCK},
        {"Standing Block while standing on an Up Block", STANDING, CELL_UP_BLOCK, 6, 5, CELL_STANDING_BLOCK},
        {"the Up Block he stands on", LOOKING_UP, CELL_UP_BLOCK, 5, 6, CELL_UP_BLOCK},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // For the looking-up case the ground is also the target: cell (5,6) gets the Up Block here
        // and the same code again on the next line.
        place(5, 5, c.ground);
        level.set_solid(c.cx, c.cy, c.code);
        if (c.stance == LOOKING_UP) level.set_solid(5, 4, 0);  // no room to build: destroy instead
        press(c.stance);
        EXPECT_EQ(level.solid_at(c.cx, c.cy), CELL_EMPTY);
        EXPECT_EQ(samples_heard, std::vector<int>{SOUND_BLOCK_DESTROYED});
        EXPECT_EQ(player.stats.blocks_destroyed, 1);
        ASSERT_EQ(block_animations.size(), 1u);
        EXPECT_EQ(block_animations[0].ticks_per_frame, 5);
    }
}

TEST_F(PressTest, NothingIsBuiltOrDestroyedPastTheGridSides)
{
    struct Case {
        const char *name;
        int cx, facing;
        Stance stance;
        // A cx_block of -1 means that no block is placed. In the left-edge ducking case the Down
        // Block is the ground in column 0 while the press aims at column -1, so it also shows that
        // the target is not pulled back into the grid.
        int cx_block, cy_block, code;  // a block the press must leave alone
    } cases[] = {
        {"standing, right edge", 19, 0, STANDING, -1, -1, 0},
        {"standing, left edge", 0, 1, STANDING, -1, -1, 0},
        {"ducking, right edge", 19, 0, DUCKING, -1, -1, 0},
        {"ducking, left edge on a Down Block", 0, 1, DUCKING, 0, 6, CELL_DOWN_BLOCK},
        {"facing a horizontal tunnel", 5, 0, STANDING, 6, 5, CELL_HORIZONTAL_TUNNEL},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        place(c.cx, 5, 0, c.facing);
        if (c.cx_block >= 0) level.set_solid(c.cx_block, c.cy_block, c.code);
        // The whole layer is compared and not just the target, because a write past the side of
        // the grid could land in some other cell.
        Layer before;
        std::memcpy(before, level.solid, sizeof before);
        press(c.stance);
        EXPECT_EQ(std::memcmp(before, level.solid, sizeof before), 0);
        EXPECT_EQ(samples_heard, std::vector<int>{SOUND_REFUSED});
    }
}

TEST_F(PressTest, LessonOneActionKeyDoesNothing)
{
    set_tutorial_lesson(1);
    place(5, 5, 0);
    press(STANDING);
    EXPECT_EQ(level.solid_at(6, 5), CELL_EMPTY);
    EXPECT_TRUE(samples_heard.empty());
    // The press is not even latched. That is why the press in lesson 2 below works although the
    // action key was never released.
    EXPECT_EQ(player.action_latch, 0);
    set_tutorial_lesson(2);
    press(STANDING);
    EXPECT_EQ(level.solid_at(6, 5), CELL_STANDING_BLOCK);
}

// A build or destroy in a cell whose animation still runs replaces it; the
// other cells' animations stay.
TEST_F(PressTest, NewAnimationReplacesTheCellsRunningOne)
{
    place(5, 5, 0);
    // An animation in a cell that no press here touches; it must survive as entry 0.
    add_block_animation(nullptr, 5, 3, 2, 2);
    press(STANDING);
    // Letting go for one call makes the next press a new one. The first press builds at (6,5) and
    // the second destroys that block, so the second animation replaces the first and the list
    // holds 2 entries, not 3.
    key[player.keys[Action::act]] = 0;
    player.handle_input();
    press(STANDING);
    ASSERT_EQ(block_animations.size(), 2u);
    EXPECT_EQ(block_animations[0].cell_x, 2);
    EXPECT_EQ(block_animations[1].strip, data_bitmap(build_tiles_data, BUILD_STANDING_DESTROYED));
    EXPECT_EQ(block_animations[1].frame_count, block_strip_frames(BUILD_STANDING_DESTROYED));
    // Without this the comparison above would also hold if both frame counts were 0.
    EXPECT_GT(block_animations[1].frame_count, 0);
}

using BuildingMovieTest = SimTest;
// The middle row is solid across all 20 columns, so Mox has ground under him wherever a movie
// takes him.
const std::vector<std::string> FLOOR = {"", "####################", ""};

TEST_F(BuildingMovieTest, OnePressOneAction)
{
    struct Case {
        const char *name;
        const char *keys;
        // Ticks count from 0, so after "wait 41" the first key acts in tick 41. In the second case
        // the key is down in ticks 41 to 45, up in 46 and down again in 47, the tick in which the
        // block is destroyed.
        int tick, created, destroyed;  // counters at that tick
    } cases[] = {
        {"held: one block", "action 30", 70, 1, 0},
        {"released and pressed again: destroyed", "action 5\nwait 1\naction 1", 47, 1, 1},
        {"pressed while walking: acts when he comes to rest", "right 1\naction 30", 56, 0, 0},
        {"... in the tick the step ends", "right 1\naction 30", 57, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const SimRun run = simulate(map_text(FLOOR), std::string("keys:\nwait 41\n") + c.keys + "\n");
        EXPECT_EQ(run.at(c.tick).player.stats.blocks_created, c.created);
        EXPECT_EQ(run.at(c.tick).player.stats.blocks_destroyed, c.destroyed);
    }
}

// While rising Mox acts as if standing, from his unaligned position: the
// ground under him is the new Up Block, so he builds nothing, but a Standing
// Block ahead of his current row is destroyed.
TEST_F(BuildingMovieTest, ActionWhileRising)
{
    struct Case {
        const char *name;
        const char *extra;
        int sample;
    } cases[] = {{"destroys ahead of his current row", "cell: 2 11 -3\n", SOUND_BLOCK_DESTROYED},
                 {"never builds", "", SOUND_REFUSED}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const SimRun run =
            simulate(map_text(FLOOR), std::string(c.extra) + "keys:\nwait 41\nup+action 1\nwait 3\naction 1\nwait 20\n");
        EXPECT_EQ(run.at(41).player.rising, -1);
        EXPECT_EQ(run.at(41).cells, (std::vector<std::array<int, 3>>{{1, 12, CELL_UP_BLOCK}}));
        // He starts at y 384 and has risen 8 pixels in the four ticks since 41. At 376 he is
        // between two cells, and 376 / 32 rounds down to row 11, the row of the block placed at
        // (2,11).
        EXPECT_EQ(run.at(45).player.y, 376);
        EXPECT_EQ(run.at(45).samples, std::vector<int>{c.sample});
        // Still 1, from the Up Block: the second press adds nothing in either case.
        EXPECT_EQ(run.at(45).player.stats.blocks_created, 1);
        EXPECT_EQ(run.last().player.y, 352);
        EXPECT_EQ(run.last().player.rising, 0);
    }
}

TEST_F(BuildingMovieTest, DestroyingTheUpBlockUnderMoxDropsHim)
{
    const SimRun run = simulate(map_text(FLOOR, "start: 1 11"), "cell: 1 12 -2\nkeys:\nwait 41\nup+action 1\nwait 20\n");
    EXPECT_EQ(run.at(41).cells, (std::vector<std::array<int, 3>>{{1, 12, CELL_EMPTY}}));
    // The block is gone in tick 41 but the fall begins one tick later. From y 352 he drops 32
    // pixels in ticks 42 to 57, 2 a tick, and the falling flag is cleared in the tick after he
    // reaches the floor.
    EXPECT_EQ(run.at(41).player.falling, 0);
    EXPECT_EQ(run.at(42).player.falling, -1);
    EXPECT_EQ(run.at(57).player.y, 384);
    EXPECT_EQ(run.at(58).player.falling, 0);
}

} // namespace
} // namespace mox::test
