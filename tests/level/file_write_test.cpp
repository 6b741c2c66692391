// The map and level set writers replace a file in place: through symbolic
// links, keeping its permissions, and leaving nothing behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>

#include "level/level_sets.h"
#include "level/map_file.h"
#include "level/safe_write.h"
#include "level/text_reader.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using mox::test::ScratchDir;

struct Writer {
    const char *name;
    std::function<bool(const char *path)> write;
    std::string first_line;  // what the written file starts with
};

const Writer WRITERS[] = {
    {"map",
     [](const char *path) {
         MapFields m;
         copy_text(m.name, sizeof m.name, "Written");
         return write_map_file(path, m);
     },
     "Written\n"},
    {"level set", [](const char *path) { return write_level_set_file(path, "first.map", "Set"); }, "first.map\n"},
};

bool starts_with(const std::string &text, const std::string &start) { return text.compare(0, start.size(), start) == 0; }

mode_t permissions(const std::string &path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Every name in the folder, to see that no temporary file is left.
std::string folder_listing(const std::string &dir)
{
    std::string names;
    for (const auto &entry : fs::directory_iterator(dir)) names += entry.path().filename().string() + " ";
    return names;
}

TEST(FileWriters, WriteThroughALinkToTheFileItNames)
{
    for (const Writer &w : WRITERS) {
        SCOPED_TRACE(w.name);
        ScratchDir dir;
        dir.write("real/target.txt", "old\n");
        fs::create_directories("links/deeper");
        // An absolute link, a relative one, and a link to that link.
        fs::create_symlink(dir.path() + "/real/target.txt", "links/absolute");
        fs::create_symlink("../../real/target.txt", "links/deeper/relative");
        fs::create_symlink("deeper/relative", "links/chained");
        for (const char *link : {"links/absolute", "links/deeper/relative", "links/chained"}) {
            SCOPED_TRACE(link);
            dir.write("real/target.txt", "old\n");
            ASSERT_TRUE(w.write(link));
            EXPECT_TRUE(fs::is_symlink(link));
            EXPECT_TRUE(starts_with(dir.read("real/target.txt"), w.first_line));
        }
        EXPECT_EQ(folder_listing("real"), "target.txt ");
        EXPECT_EQ(folder_listing("links/deeper"), "relative ");
    }
}

TEST(FileWriters, ALinkToAFileNotThereYetCreatesIt)
{
    for (const Writer &w : WRITERS) {
        SCOPED_TRACE(w.name);
        ScratchDir dir;
        fs::create_directories("real");
        fs::create_symlink("real/new.txt", "dangling");
        ASSERT_TRUE(w.write("dangling"));
        EXPECT_TRUE(fs::is_symlink("dangling"));
        EXPECT_TRUE(starts_with(dir.read("real/new.txt"), w.first_line));
    }
}

TEST(FileWriters, AReplacedFileKeepsItsPermissions)
{
    for (const Writer &w : WRITERS) {
        SCOPED_TRACE(w.name);
        ScratchDir dir;
        for (mode_t mode : {0600, 0640, 0664, 0444}) {
            SCOPED_TRACE(mode);
            dir.write("kept.txt", "old\n");
            ASSERT_EQ(chmod("kept.txt", mode), 0);
            ASSERT_TRUE(w.write("kept.txt"));
            EXPECT_EQ(permissions("kept.txt"), mode);
            EXPECT_TRUE(starts_with(dir.read("kept.txt"), w.first_line));
            // Also through a link: the target keeps its bits.
            fs::remove("link");
            fs::create_symlink("kept.txt", "link");
            ASSERT_TRUE(w.write("link"));
            EXPECT_EQ(permissions("kept.txt"), mode);
        }
    }
}

TEST(FileWriters, AFailedWriteLeavesTheTargetAndNoTemporaryFile)
{
    ScratchDir dir;
    dir.write("real/target.txt", "old\n");
    fs::create_symlink("real/target.txt", "link");
    EXPECT_FALSE(write_file_safely("link", [](FILE *f) {
        std::fputs("half", f);
        return false;
    }));
    EXPECT_EQ(dir.read("real/target.txt"), "old\n");
    EXPECT_EQ(folder_listing("real"), "target.txt ");
    EXPECT_TRUE(fs::is_symlink("link"));
}

} // namespace
