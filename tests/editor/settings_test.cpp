// data/ed_settings.txt and the "-f" argument.
#include <gtest/gtest.h>

#include "editor/editor_settings.h"
#include "editor/editor_state.h"
#include "tests/support/test_support.h"

using mox::test::ScratchDir;

namespace {

TEST(EditorSettings, ReadsTheModeAndFallsBackToWindowed)
{
    ScratchDir dir;
    EXPECT_EQ(read_editor_settings(EDITOR_SETTINGS_FILE), MODE_WINDOWED) << "no file";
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

TEST(EditorSettings, DashFAsFirstArgumentMeansFullScreen)
{
    const char *full[] = {"moxedit", "-f"};
    const char *other[] = {"moxedit", "-x", "-f"};
    const char *longer[] = {"moxedit", "-full"};
    const char *none[] = {"moxedit"};
    EXPECT_EQ(apply_editor_arguments(MODE_WINDOWED, 2, full), MODE_FULLSCREEN);
    EXPECT_EQ(apply_editor_arguments(MODE_WINDOWED, 3, other), MODE_WINDOWED);
    EXPECT_EQ(apply_editor_arguments(MODE_WINDOWED, 2, longer), MODE_WINDOWED);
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
