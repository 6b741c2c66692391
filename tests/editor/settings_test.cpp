// data/ed_settings.txt and the "-f" argument.
#include <chrono>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "editor/editor_settings.h"
#include "editor/editor_state.h"
#include "tests/support/test_support.h"

using mox::test::ScratchDir;

namespace {

// Checks how the editor's screen mode is read from a small text file, changed by the first command
// line argument and written back. The tests that touch the file make a ScratchDir first and then
// use the same relative name both through it and directly, so the scratch folder has to be the
// working folder. The argument test needs no file, because the mode it starts from is passed in.
TEST(EditorSettings, ReadsTheModeAndFallsBackToWindowed)
{
    ScratchDir dir;
    EXPECT_EQ(read_editor_settings(EDITOR_SETTINGS_FILE), MODE_WINDOWED) << "no file";
    // Of these texts only a lone 1, with or without a line end, gives full screen. 00001 is also
    // one as a number but must give windowed, so a plain number conversion would fail here.
    const std::pair<const char *, int> cases[] = {
        {"1", MODE_FULLSCREEN}, {"2", MODE_WINDOWED}, {"1\n", MODE_FULLSCREEN}, {"", MODE_WINDOWED},
        {"0", MODE_WINDOWED},   {"7", MODE_WINDOWED}, {"abc", MODE_WINDOWED},   {"00001", MODE_WINDOWED},
        {"-1", MODE_WINDOWED},
    };
    for (auto [text, mode] : cases) {
        dir.write(EDITOR_SETTINGS_FILE, text);
        EXPECT_EQ(read_editor_settings(EDITOR_SETTINGS_FILE), mode) << '"' << text << '"';
    }
}

// A FIFO in the settings file's place would hold the start-up before any
// window opens: it is no settings file, and is neither waited on nor written.
TEST(EditorSettings, AFifoIsNotWaitedOnNorWrittenOver)
{
    ScratchDir dir;
    ASSERT_EQ(mkfifo(EDITOR_SETTINGS_FILE, 0644), 0);
    // Opening a FIFO for reading blocks until a writer comes, so the read runs on its own thread
    // and the test can give up on it.
    auto reading = std::async(std::launch::async, [] { return read_editor_settings(EDITOR_SETTINGS_FILE); });
    if (reading.wait_for(std::chrono::seconds(3)) != std::future_status::ready) {
        // A future from std::async waits for its thread when destroyed, so FAIL could not leave
        // the test while the reader hangs. O_NONBLOCK makes this open return at once even if no
        // reader is there.
        close(open(EDITOR_SETTINGS_FILE, O_WRONLY | O_NONBLOCK));  // lets the reader go
        FAIL() << "reading the settings waited on a FIFO";
    }
    EXPECT_EQ(reading.get(), MODE_WINDOWED);
    write_editor_settings(EDITOR_SETTINGS_FILE, MODE_FULLSCREEN);
    struct stat info;
    ASSERT_EQ(lstat(EDITOR_SETTINGS_FILE, &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST(EditorSettings, DashFAsFirstArgumentMeansFullScreen)
{
    const char *full[] = {"moxedit", "-f"};
    const char *other[] = {"moxedit", "-x", "-f"};
    const char *longer[] = {"moxedit", "-full"};
    const char *none[] = {"moxedit"};
    EXPECT_EQ(apply_editor_arguments(MODE_WINDOWED, 2, full), MODE_FULLSCREEN);
    EXPECT_EQ(apply_editor_arguments(MODE_WINDOWED, 3, other), MODE_WINDOWED);
    EXPECT_EQ(apply_editor_arguments(MODE_WINDOWED, 2, longer), MODE_WINDOWED);
    // A count of 1 leaves no argument to look at, so the mode passed in must come back unchanged.
    EXPECT_EQ(apply_editor_arguments(MODE_FULLSCREEN, 1, none), MODE_FULLSCREEN);
}

TEST(EditorSettings, WritesTheModeWithoutLineEnd)
{
    ScratchDir dir;
    write_editor_settings(EDITOR_SETTINGS_FILE, MODE_FULLSCREEN);
    EXPECT_EQ(dir.read(EDITOR_SETTINGS_FILE), "1");
    EXPECT_EQ(read_editor_settings(EDITOR_SETTINGS_FILE), MODE_FULLSCREEN);
    write_editor_settings("no such folder/ed_settings.txt", MODE_WINDOWED);  // skipped silently
}

} // namespace
