// The files of the game core: settings, screenshots and the music folder.
#include <allegro.h>
#include <cstdio>
#include <filesystem>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "game/core/music.h"
#include "game/core/screenshot.h"
#include "game/core/settings.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;
using mox::test::ScratchDir;

namespace {

TEST(SettingsTest, ReadsTheThreeValuesWithDefaultsAndLimits)
{
    struct Case {
        const char *contents;  // nullptr: no file
        int sound, music, windowed_flag;
    } cases[] = {
        {nullptr, 255, 255, 0},
        {"102\n51\n1", 102, 51, 1},
        {"0\n255\n0\n", 0, 255, 0},
        {"153", 153, 255, 0},           // the rest keeps its defaults
        {"999\n-40\n7", 255, 0, 1},     // hand-edited: volumes within 0..255, any non-zero is windowed
        {"51\nloud\n1", 51, 255, 0},    // reading stops at the first bad value
        {"", 255, 255, 0},
    };
    for (const Case &c : cases) {
        ScratchDir dir;
        if (c.contents) dir.write("data/settings.txt", c.contents);
        sound_volume = music_volume = VOLUME_MAX;
        windowed = 0;
        read_settings(SETTINGS_FILE);
        EXPECT_EQ(sound_volume, c.sound) << (c.contents ? c.contents : "(no file)");
        EXPECT_EQ(music_volume, c.music) << (c.contents ? c.contents : "(no file)");
        EXPECT_EQ(windowed, c.windowed_flag) << (c.contents ? c.contents : "(no file)");
        EXPECT_EQ(stored_windowed, c.windowed_flag);
    }
}

// A mode set for one run from the command line is not what the file keeps.
TEST(SettingsTest, WritesTheFileTheReaderReadsWithTheStoredModeNotTheOneInUse)
{
    ScratchDir dir;
    sound_volume = 204;
    music_volume = 0;
    windowed = 0;
    stored_windowed = 1;
    ASSERT_TRUE(write_settings(SETTINGS_FILE));
    EXPECT_EQ(dir.read("data/settings.txt"), "204\n0\n1");
    sound_volume = music_volume = VOLUME_MAX;
    windowed = stored_windowed = 0;
}

BITMAP *small_bitmap()
{
    BITMAP *b = create_bitmap(8, 8);
    clear_to_color(b, makecol(10, 200, 30));
    return b;
}

TEST(ScreenshotTest, TakesTheLowestFreeNumber)
{
    ScratchDir dir;
    for (const char *name : {"shots/screenshot000.bmp", "shots/screenshot001.bmp", "shots/screenshot003.bmp",
                             "shots/screenshot004.bmp"})
        dir.write(name, "x");
    BITMAP *b = small_bitmap();
    EXPECT_EQ(take_screenshot(b), "shots/screenshot002.bmp");
    EXPECT_EQ(take_screenshot(b), "shots/screenshot005.bmp");
    BITMAP *saved = load_bitmap("shots/screenshot002.bmp", nullptr);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(getg(getpixel(saved, 3, 3)), getg(makecol(10, 200, 30)));
    destroy_bitmap(saved);
    destroy_bitmap(b);
    EXPECT_EQ(screenshot_name(1000), "shots/screenshot1000.bmp");
}

TEST(ScreenshotTest, MakesTheShotsFolderWhenItIsMissing)
{
    ScratchDir dir;
    fs::remove_all("shots");
    BITMAP *b = small_bitmap();
    EXPECT_EQ(take_screenshot(b), "shots/screenshot000.bmp");
    EXPECT_TRUE(fs::exists("shots/screenshot000.bmp"));
    destroy_bitmap(b);
}

// A full disk, as a file size limit makes it: the picture cannot be
// written, and no part of it is left under its name.
TEST(ScreenshotTest, AFullDiskLeavesNoFileBehind)
{
    ScratchDir dir;
    BITMAP *b = create_bitmap(64, 64);
    clear_to_color(b, makecol(10, 200, 30));
    struct rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    auto old_handler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit cap = {1000, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &cap);
    const std::string name = take_screenshot(b);
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, old_handler);
    destroy_bitmap(b);
    EXPECT_EQ(name, "");
    EXPECT_TRUE(fs::is_empty("shots"));
}

// Readers never wait on a FIFO in a file's place: the defaults are used.
TEST(SettingsTest, AFifoInPlaceOfTheFileIsNotWaitedOnNorWrittenOver)
{
    ScratchDir dir;
    ASSERT_EQ(mkfifo(SETTINGS_FILE, 0644), 0);
    auto reading = std::async(std::launch::async, [] { read_settings(SETTINGS_FILE); });
    if (reading.wait_for(std::chrono::seconds(3)) != std::future_status::ready) {
        close(open(SETTINGS_FILE, O_WRONLY | O_NONBLOCK));  // lets the reader go
        FAIL() << "reading the settings waited on a FIFO";
    }
    EXPECT_FALSE(write_settings(SETTINGS_FILE));
    struct stat info;
    ASSERT_EQ(lstat(SETTINGS_FILE, &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// The smallest MIDI file: a header and one track holding only its end.
const char TINY_MIDI[] = "MThd\0\0\0\6\0\0\0\1\0\x60"
                         "MTrk\0\0\0\4\0\xff\x2f\0";

TEST(MusicTest, AnEmptyFolderGivesNoMusicAndTheCheckDoesNothing)
{
    ScratchDir dir;
    fs::remove("data/music");
    fs::create_directories("data/music");
    dir.write("data/music/readme.txt", "not a song");
    load_music_list("data/music");
    EXPECT_TRUE(music_list.empty());
    music_check();
    next_song();
    EXPECT_EQ(current_song, -1);
}

TEST(MusicTest, LoadsEverySongOfTheFolder)
{
    ScratchDir dir;
    fs::remove("data/music");
    for (const char *name : {"data/music/a.mid", "data/music/b.mid"})
        dir.write(name, std::string(TINY_MIDI, sizeof TINY_MIDI - 1));
    load_music_list("data/music");
    EXPECT_EQ(music_list.size(), 2u);
    destroy_music_list();
    EXPECT_TRUE(music_list.empty());
}

// A song named in Latin-1 (é as the byte 0xE9, not UTF-8) loads like any
// other; so does one reached through a link.
TEST(MusicTest, SongNamesAreUsedByteForByte)
{
    ScratchDir dir;
    fs::remove("data/music");
    dir.write("data/music/caf\xe9.mid", std::string(TINY_MIDI, sizeof TINY_MIDI - 1));
    dir.write("tune.mid", std::string(TINY_MIDI, sizeof TINY_MIDI - 1));
    fs::create_symlink(dir.path() + "/tune.mid", "data/music/linked.mid");
    load_music_list("data/music");
    EXPECT_EQ(music_list.size(), 2u);
    destroy_music_list();
}

TEST(MusicDeathTest, ASongThatCannotBeLoadedIsFatal)
{
    ScratchDir dir;
    fs::remove("data/music");
    dir.write("data/music/broken.mid", "this is no MIDI file");
    EXPECT_EXIT(
        {
            std::setvbuf(stdout, nullptr, _IONBF, 0);
            dup2(STDERR_FILENO, STDOUT_FILENO);  // the message goes to stdout headless
            load_music_list("data/music");
        },
        testing::ExitedWithCode(1), "Could not load midi file\ndata/music/broken.mid\\.");
}

} // namespace
