// Loading the resource datafiles: the order, the message of the first file
// that fails, and typed access that never reads past an array.
#include <gtest/gtest.h>

#include <allegro.h>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include "level/cells.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "tests/support/test_support.h"

namespace {

using mox::test::ScratchDir;

// Takes datafiles away and checks which message the loaders end with, then checks that typed
// access gives null for a wrong index or type. Each failing load runs inside EXPECT_EXIT, in a
// process of its own, since it ends the program with status 1. EXPECT_EXIT matches only stderr, so
// that process first calls stdout_to_stderr, which also turns buffering off so that no message is
// held back. The test program's own output is not redirected.
void stdout_to_stderr()
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    dup2(STDERR_FILENO, STDOUT_FILENO);
}

// A row with several files tests the loading order: all of them are gone, and the message must be
// about the one that is loaded first.
struct Missing {
    std::vector<const char *> files;
    const char *message;
};

TEST(Datafiles, TheFirstFileThatFailsNamesItself)
{
    ASSERT_TRUE(mox::test::load_game_data());  // the asset build has made them
    const std::vector<Missing> game_cases = {
        {{"d_player.dat"}, "Failed to load player data."},
        {{"d_tiles.dat", "d_sounds.dat"}, "Failed to load tile data."},
        {{"d_build_tiles.dat"}, "Failed to load build tile data."},
        {{"d_sounds.dat", "d_portraits.dat"}, "Failed to load sound data."},
        {{"d_backgrounds.dat"}, "Failed to load background data."},
        {{"d_system.dat"}, "Failed to load system data."},
        {{"d_portraits.dat"}, "Failed to load portrait data."},
    };
    for (const Missing &c : game_cases) {
        // Each case needs a folder of its own, as the files removed here would otherwise still be
        // missing in the next case.
        ScratchDir dir;
        for (const char *f : c.files) std::filesystem::remove(dir.path() + "/data/" + f);
        // If the load wrongly succeeds, the process prints another text and ends with 0, so the
        // case fails on the status as well as on the message.
        EXPECT_EXIT(
            {
                stdout_to_stderr();
                load_game_datafiles();
                std::fprintf(stderr, "loaded all\n");
                std::exit(0);
            },
            ::testing::ExitedWithCode(1), c.message)
            << c.message;
    }
    // In the last row the player and sound files are missing too, yet the message must be about
    // the system data, so the editor's loader must not stop at either of them first.
    const std::vector<Missing> editor_cases = {
        {{"d_data.dat", "d_system.dat"}, "Failed to load data data."},
        {{"d_backgrounds.dat"}, "Failed to load background data."},
        {{"d_player.dat", "d_sounds.dat", "d_system.dat"}, "Failed to load system data."},
    };
    for (const Missing &c : editor_cases) {
        ScratchDir dir;
        for (const char *f : c.files) std::filesystem::remove(dir.path() + "/data/" + f);
        EXPECT_EXIT(
            {
                stdout_to_stderr();
                load_editor_datafiles();
                std::exit(0);
            },
            ::testing::ExitedWithCode(1), c.message)
            << c.message;
    }
}

TEST(Datafiles, AccessIsTypedAndBoundsChecked)
{
    ASSERT_TRUE(mox::test::load_game_data());
    EXPECT_EQ(datafile_object_count(player_data), PLAYER_OBJECT_COUNT);
    EXPECT_NE(data_bitmap(player_data, PLAYER_STAND), nullptr);
    // Indexes run from 0 to PLAYER_OBJECT_COUNT - 1, so the count itself is the first one past the
    // end.
    EXPECT_EQ(data_bitmap(player_data, PLAYER_OBJECT_COUNT), nullptr);
    EXPECT_EQ(data_bitmap(player_data, -1), nullptr);
    EXPECT_EQ(data_font(player_data, PLAYER_STAND), nullptr);   // a bitmap, not a font
    EXPECT_NE(data_font(system_data, SYS_FONT_MAIN), nullptr);
    EXPECT_NE(data_midi(system_data, SYS_STORY_TUNE), nullptr);
    EXPECT_NE(data_sample(sounds_data, SOUND_REFUSED), nullptr);
    EXPECT_EQ(data_sample(nullptr, 0), nullptr);
    // Taking the count from the loaded file keeps the two checks below on the last tile and the
    // first number after it, however many tiles there are.
    const int tiles = datafile_object_count(tiles_data);
    EXPECT_NE(cell_image(tiles - 1), nullptr);
    EXPECT_EQ(cell_image(tiles), nullptr);
    EXPECT_EQ(cell_image(CELL_EMPTY), nullptr);
    EXPECT_EQ(cell_image(CELL_VERTICAL_TUNNEL - 1), nullptr);
    // Special cells have their pictures in a different datafile from the tiles. Comparing the
    // pointers shows that the very same bitmap is handed out.
    EXPECT_EQ(cell_image(CELL_STANDING_BLOCK), data_bitmap(build_tiles_data, BUILD_STANDING_BLOCK));
}

} // namespace
