// Level::clear, Level::load and Level::restart, with the player's parts
// observed through the hooks the game fills in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "level/block_animation.h"
#include "level/current_set.h"
#include "level/datafiles.h"
#include "level/fatal.h"
#include "level/level.h"
#include "tests/support/test_support.h"
#include "level/text_reader.h"

namespace {

using mox::test::ScratchDir;

// Log shared by the recording hooks below, which are plain functions and so have no object to
// write to. SetUp empties it before each LevelTest.
std::vector<std::string> calls;

void record_reset() { calls.push_back("reset_stance"); }
// The coordinates go into the log entry, so comparing the log checks both the call order and the
// position passed.
void record_place(int x, int y) { calls.push_back("place " + std::to_string(x) + " " + std::to_string(y)); }
void record_drop() { calls.push_back("drop_ticks"); }
void record_appear() { calls.push_back("start_appear"); }
void record_restart() { calls.push_back("after_restart"); }

// Fixture that points the global level at a scratch maps/ folder and replaces the game's hooks
// with recorders. Hooks and current set are globals, so TearDown has to restore both.
class LevelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        calls.clear();
        // The hooks are given by position, so this order must follow the order of the fields in
        // LevelHooks.
        level_hooks = {record_reset, record_place, record_drop, record_appear, record_restart};
        // load() puts level_dir in front of the name, so level.load("a.map") reads maps/a.map in
        // the scratch folder.
        copy_text(level_dir, sizeof level_dir, "maps/");
        std::filesystem::create_directories(dir.path() + "/maps");
    }
    void TearDown() override
    {
        level_hooks = LevelHooks();
        make_default_set_current(true);
    }

    // A map with the given own name and next map, start (2,12), exit (19,14).
    void write_map(const std::string &file, const std::string &own, const std::string &next, int marker = 0)
    {
        MapFields m;
        m.clear_cells();
        copy_text(m.name, sizeof m.name, ("Map " + file).c_str());
        copy_text(m.file_name, sizeof m.file_name, own.c_str());
        copy_text(m.next_map, sizeof m.next_map, next.c_str());
        m.start_x = 2, m.start_y = 12, m.exit_x = 19, m.exit_y = 14;
        // Values unlike the cleared ones (background 1, scroll_vx 1), so a test can tell a loaded
        // map from a cleared level.
        m.background = 3, m.scroll_vx = 2, m.scroll_vy = 0;
        // The marker in the first cell tells which file was loaded when several maps are otherwise
        // alike.
        m.solid[0][0] = marker;
        ASSERT_TRUE(write_map_file((dir.path() + "/maps/" + file).c_str(), m));
    }

    ScratchDir dir;
};

TEST_F(LevelTest, ClearEmptiesTheLevelButKeepsItsNames)
{
    write_map("a.map", "a.map", "b.map", 7);
    level.load("a.map");
    level.teleports.push_back({1, 1, 2, 2});
    add_block_animation(nullptr, 2, 4, 3, 3);
    level.scroll_offset = 99;
    level.exit_frame = 3;
    level.teleport_frame = 2;
    // The load above has already logged its hooks; without this the final comparison would include
    // them.
    calls.clear();
    level.clear();
    EXPECT_EQ(level.solid[0][0], CELL_EMPTY);
    EXPECT_TRUE(level.teleports.empty());
    EXPECT_TRUE(block_animations.empty());
    EXPECT_EQ(level.background, 1);
    EXPECT_EQ(level.scroll_vx, 1);
    EXPECT_EQ(level.scroll_vy, 0);
    EXPECT_EQ(level.scroll_offset, 0);
    // Still in cells: clear leaves the exit at the bottom right cell (19,14), while load goes on
    // to turn cells into pixels.
    EXPECT_EQ(level.exit_x, 19);
    EXPECT_EQ(level.exit_y, 14);
    EXPECT_EQ(level.exit_frame, 0);
    EXPECT_EQ(level.teleport_frame, 2);  // the teleport phase carries over
    EXPECT_STREQ(level.file_name, "a.map");
    EXPECT_STREQ(level.next_map, "b.map");
    EXPECT_EQ(calls, std::vector<std::string>{"reset_stance"});
}

TEST_F(LevelTest, LoadPlacesMoxConvertsTheExitAndDropsTicksInOrder)
{
    write_map("a.map", "a.map", "end");
    level.load("a.map");
    // Cells are 32 pixels wide, so start (2,12) becomes 64 and 384, and exit (19,14) becomes 608
    // and 448. The reset comes from the clearing that load does before it places anything.
    EXPECT_EQ(calls, (std::vector<std::string>{"reset_stance", "place 64 384", "drop_ticks", "start_appear"}));
    EXPECT_EQ(level.exit_x, 608);
    EXPECT_EQ(level.exit_y, 448);
    EXPECT_STREQ(level.next_map, "end");
    EXPECT_EQ(level.background, 3);
}

TEST_F(LevelTest, LoadAcceptsItsOwnFieldsAsTheName)
{
    write_map("a.map", "a.map", "b.map", 1);
    write_map("b.map", "b.map", "end", 2);
    level.load("a.map");
    // The argument is the level's own buffer, which this same load overwrites with "end". The name
    // must therefore be used or copied before the fields are filled.
    level.load(level.next_map);
    EXPECT_STREQ(level.file_name, "b.map");
    EXPECT_EQ(level.solid[0][0], 2);
    level.load(level.file_name);
    EXPECT_EQ(level.solid[0][0], 2);
}

TEST_F(LevelTest, RestartReloadsTheMapNamedInItsOwnSecondLine)
{
    // File name and second line differ on purpose: marker 2 after the restart shows that the map
    // was chosen by the stored name and not by the name last passed to load.
    write_map("a.map", "other.map", "end", 1);
    write_map("other.map", "other.map", "end", 2);
    level.load("a.map");
    level.scroll_offset = 123;
    level.solid[5][5] = CELL_STANDING_BLOCK;
    calls.clear();
    level.restart();
    EXPECT_EQ(level.solid[0][0], 2);
    EXPECT_EQ(level.solid[5][5], CELL_EMPTY);
    // A plain clear sets the offset to 0, so restart has to carry it over the reload. The block
    // placed in (5,5), by contrast, is gone.
    EXPECT_EQ(level.scroll_offset, 123);
    // The first four calls are those of an ordinary load; restart then adds a second drop_ticks
    // and after_restart.
    EXPECT_EQ(calls, (std::vector<std::string>{"reset_stance", "place 64 384", "drop_ticks", "start_appear",
                                               "drop_ticks", "after_restart"}));
}

// The fatal path prints on stdout headless; the death tests read stderr.
void stdout_to_stderr()
{
    // Unbuffered, so that text printed before the exit reaches the stream at once and in order
    // with what goes to stderr.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    dup2(STDERR_FILENO, STDOUT_FILENO);
}

int shutdown_runs = 0;
// Stands in for the game's shutdown routine. It leaves a line for the death tests to match and
// ends the process itself with the status they expect.
void test_shutdown()
{
    shutdown_runs++;
    std::fprintf(stderr, "shutdown ran\n");
    std::exit(1);
}

// A folder by the map's name fails as a missing file does.
TEST_F(LevelTest, AMissingMapEndsTheProgramWithItsPath)
{
    std::filesystem::create_directories(dir.path() + "/maps/folder.map");
    // EXPECT_EXIT runs its block in a child process, so the redirected stdout and the registered
    // shutdown routine are gone when it ends, and the loop can go on to the next name.
    for (const char *name : {"missing.map", "folder.map"})
        EXPECT_EXIT(
            {
                stdout_to_stderr();
                set_fatal_shutdown(test_shutdown);
                level.load(name);
            },
            ::testing::ExitedWithCode(1), std::string("Could Not load map!\nmaps/") + name + ".*shutdown ran");
}

TEST_F(LevelTest, ADamagedMapEndsTheProgramWithAMessage)
{
    // The header and all the cells are valid, so only the teleport count can make this map
    // damaged: 500000 is far above MAX_TELEPORTS, although a single record follows.
    std::string text = "Many\nmany.map\nend\n0\n0\n19\n14\n0\n0\n0\n";
    for (int i = 0; i < MAP_W * MAP_H; i++) text += "-1\n-1\n";
    dir.write("maps/many.map", text + "500000\n1\n1\n2\n2\n");
    EXPECT_EXIT(
        {
            stdout_to_stderr();
            set_fatal_shutdown(test_shutdown);
            level.load("many.map");
        },
        ::testing::ExitedWithCode(1), "Could Not load map!\nmaps/many.map\nThe map is damaged\\..*shutdown ran");
}

// A map saved with CR LF line ends restarts into itself and leads on to the
// next map by their plain names.
TEST_F(LevelTest, AMapWithCarriageReturnsRestartsAndLeadsOn)
{
    write_map("b.map", "b.map", "end", 2);
    std::string text = "Dos\r\ndos.map\r\nb.map\r\n";
    // Start (1,2), exit (19,14), background 1 and no scrolling. The file stops after its first
    // cell, which load accepts, leaving the other cells empty.
    for (int v : {1, 2, 19, 14, 1, 0, 0}) text += std::to_string(v) + "\r\n";
    text += "7\r\n";  // the first cell
    dir.write("maps/dos.map", text);
    level.load("dos.map");
    EXPECT_STREQ(level.name, "Dos");
    // Restart opens the name from the second line; a return left on it would name no file and end
    // the program.
    level.restart();
    EXPECT_EQ(level.solid[0][0], 7);
    level.load(level.next_map);
    EXPECT_EQ(level.solid[0][0], 2);
}

// A map cut inside its text lines keeps the names the level held, as the
// fields Level::clear leaves alone: never an empty own name or next map.
TEST_F(LevelTest, AMapCutInsideItsTextLinesKeepsTheNamesItLacks)
{
    write_map("a.map", "a.map", "cut.map");
    // Only the first line is present, so the name changes while the own name and the next map stay
    // as a.map set them.
    dir.write("maps/cut.map", "Cut Short\n");
    level.load("a.map");
    level.load(level.next_map);
    EXPECT_STREQ(level.name, "Cut Short");
    EXPECT_STREQ(level.file_name, "a.map");
    EXPECT_STREQ(level.next_map, "cut.map");
}

TEST_F(LevelTest, AMapNameWithADirectoryIsRefused)
{
    // This file exists just above maps/, so "../secret.map" would open if the name were simply
    // appended to level_dir.
    dir.write("secret.map", "x\n");
    for (const char *name : {"../secret.map", "sub/a.map", "..", ""})
        EXPECT_EXIT(
            {
                stdout_to_stderr();
                level.load(name);
            },
            ::testing::ExitedWithCode(1), "Could Not load map!")
            << name;
}

TEST(Fatal, ShowsTheMessageAndRunsTheRegisteredShutdown)
{
    EXPECT_EXIT(
        {
            stdout_to_stderr();
            set_fatal_shutdown(test_shutdown);
            fatal_error("Could not load midi file\n%s.", "data/music/x.mid");
        },
        ::testing::ExitedWithCode(1), "Could not load midi file\ndata/music/x.mid\\..*shutdown ran");
}

TEST(Fatal, WithoutAShutdownRoutineStillExitsWithStatusOne)
{
    // No routine is registered in this process, because the other tests call set_fatal_shutdown
    // only inside their child processes.
    EXPECT_EXIT(
        {
            stdout_to_stderr();
            fatal_error("plain");
        },
        ::testing::ExitedWithCode(1), "plain");
}

TEST_F(LevelTest, OddCodesAndCoordinatesNeverReachOutsideTheGridOrTheDatafiles)
{
    // cell_image looks its pictures up in the loaded datafiles, so without them the two non-null
    // checks at the end could not hold.
    ASSERT_TRUE(mox::test::load_game_data());
    MapFields m;
    m.clear_cells();
    copy_text(m.file_name, sizeof m.file_name, "odd.map");
    m.start_x = 40, m.start_y = -5, m.exit_x = 1024, m.exit_y = -1024;
    m.solid[1][1] = -50;
    m.solid[2][2] = 100000;
    m.scenery[3][3] = 2147483647;
    m.teleports.push_back({-3, 99, 1024, -1024});
    ASSERT_TRUE(write_map_file((dir.path() + "/maps/odd.map").c_str(), m));
    level.load("odd.map");
    EXPECT_EQ(level.exit_x, 1024 * 32);
    EXPECT_EQ(level.exit_y, -1024 * 32);
    // The start lies outside the 20 by 15 grid; reading a cell there gives an empty one instead of
    // touching memory beyond the array.
    EXPECT_EQ(level.solid_at(level.start_x, level.start_y), CELL_EMPTY);
    EXPECT_EQ(level.solid[1][1], -50);  // kept as the file says
    EXPECT_EQ(cell_image(level.solid[1][1]), nullptr);
    EXPECT_EQ(cell_image(level.solid[2][2]), nullptr);
    EXPECT_EQ(cell_image(level.scenery[3][3]), nullptr);
    // Valid codes do give a picture, which shows that the nulls above come from the odd codes and
    // not from absent data.
    EXPECT_NE(cell_image(CELL_CRUMBLING), nullptr);
    EXPECT_NE(cell_image(0), nullptr);
}

} // namespace
