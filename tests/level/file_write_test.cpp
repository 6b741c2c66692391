// The one safe writer, through the map and level set writers: it replaces a
// file in place, keeps its permissions and leaves nothing behind, follows a
// link only to a file of the data folder, puts the user's own file in place
// of a launcher's link into the shared data, and refuses everything else.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>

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

TEST(FileWriters, WriteThroughALinkToAFileOfTheDataFolder)
{
    for (const Writer &w : WRITERS) {
        SCOPED_TRACE(w.name);
        ScratchDir dir;
        dir.write("data/real/target.txt", "old\n");
        fs::create_directories("data/links/deeper");
        // An absolute link, a relative one, and a link to that link.
        fs::create_symlink(dir.path() + "/data/real/target.txt", "data/links/absolute");
        fs::create_symlink("../../real/target.txt", "data/links/deeper/relative");
        fs::create_symlink("deeper/relative", "data/links/chained");
        for (const char *link : {"data/links/absolute", "data/links/deeper/relative", "data/links/chained"}) {
            SCOPED_TRACE(link);
            dir.write("data/real/target.txt", "old\n");
            ASSERT_TRUE(w.write(link));
            EXPECT_TRUE(fs::is_symlink(link));
            EXPECT_TRUE(starts_with(dir.read("data/real/target.txt"), w.first_line));
        }
        EXPECT_EQ(folder_listing("data/real"), "target.txt ");
        EXPECT_EQ(folder_listing("data/links/deeper"), "relative ");
    }
}

// What must never be written over, each with the check that it stayed.
struct Refused {
    const char *what;
    std::function<bool(const ScratchDir &)> make;  // makes data/target (and what it names); false: not here
    std::function<bool(const ScratchDir &)> unchanged;
};

bool is_fifo(const std::string &path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
}

const Refused REFUSED[] = {
    {"a FIFO", [](const ScratchDir &) { return mkfifo("data/target", 0644) == 0; },
     [](const ScratchDir &) { return is_fifo("data/target"); }},
    {"a link to a FIFO",
     [](const ScratchDir &) {
         fs::create_symlink("fifo", "data/target");
         return mkfifo("data/fifo", 0644) == 0;
     },
     [](const ScratchDir &) { return is_fifo("data/fifo") && fs::is_symlink("data/target"); }},
    {"a link to a folder", [](const ScratchDir &) {
         fs::create_symlink("levels", "data/target");
         return true;
     },
     [](const ScratchDir &) { return fs::is_directory("data/levels/original levels"); }},
    {"a folder", [](const ScratchDir &) { return fs::create_directory("data/target"); },
     [](const ScratchDir &) { return fs::is_directory("data/target"); }},
    {"a dangling link", [](const ScratchDir &) {
         fs::create_symlink("gone.txt", "data/target");
         return true;
     },
     [](const ScratchDir &) { return !fs::exists("data/gone.txt") && fs::is_symlink("data/target"); }},
    {"a link out of the data folder",
     [](const ScratchDir &d) {
         d.write("outside.txt", "outside\n");
         fs::create_symlink("../outside.txt", "data/target");
         return true;
     },
     [](const ScratchDir &d) { return d.read("outside.txt") == "outside\n" && fs::is_symlink("data/target"); }},
    {"a link out of the data folder that names a file of the same path",
     [](const ScratchDir &d) {
         // Looks like the launcher's own link, but is dangling.
         fs::create_symlink(d.path() + "/elsewhere/data/target", "data/target");
         return true;
     },
     [](const ScratchDir &) { return !fs::exists("elsewhere") && fs::is_symlink("data/target"); }},
    {"a read-only file",
     [](const ScratchDir &d) {
         d.write("data/target", "mine\n");
         return chmod("data/target", 0444) == 0;
     },
     [](const ScratchDir &d) { return d.read("data/target") == "mine\n" && permissions("data/target") == 0444; }},
    {"a link to a read-only file of the data folder",
     [](const ScratchDir &d) {
         d.write("data/kept.txt", "kept\n");
         fs::create_symlink("kept.txt", "data/target");
         return chmod("data/kept.txt", 0444) == 0;
     },
     [](const ScratchDir &d) { return d.read("data/kept.txt") == "kept\n" && fs::is_symlink("data/target"); }},
    {"a file another user owns, open to nobody else",
     [](const ScratchDir &d) {
         d.write("data/target", "theirs\n");
         return chmod("data/target", 0644) == 0 && chown("data/target", 4242, 4242) == 0;
     },
     [](const ScratchDir &d) { return d.read("data/target") == "theirs\n"; }},
};

TEST(FileWriters, RefuseWhatIsNotAWritableRegularFileOfTheirs)
{
    for (const Writer &w : WRITERS)
        for (const Refused &r : REFUSED) {
            SCOPED_TRACE(std::string(w.name) + " over " + r.what);
            ScratchDir dir;
            if (!r.make(dir)) {
                std::printf("not tried here: %s\n", r.what);  // giving a file away needs root
                continue;
            }
            EXPECT_FALSE(w.write("data/target"));
            EXPECT_TRUE(r.unchanged(dir));
            EXPECT_FALSE(fs::exists("data/target.saving"));
        }
}

TEST(FileWriters, ALinkToADeviceIsRefused)
{
    ScratchDir dir;
    // A device node of our own: were it written over, only it is lost.
    if (mknod("data/null", S_IFCHR | 0666, makedev(1, 3)) != 0) GTEST_SKIP() << "cannot make a device node here";
    fs::create_symlink("null", "data/target");
    EXPECT_FALSE(WRITERS[0].write("data/target"));
    EXPECT_TRUE(fs::is_character_file("data/null"));
}

// The installed game's player folder: each shared file appears as an
// absolute link at the same relative path. Saving over one gives the player a
// file of their own and leaves the shared one alone.
TEST(FileWriters, ALauncherLinkIntoTheSharedDataGivesWayToTheUsersOwnFile)
{
    for (const Writer &w : WRITERS) {
        SCOPED_TRACE(w.name);
        ScratchDir dir;
        const std::string shared = dir.path() + "/shared/data/levels/original levels/level1.map";
        dir.write("shared/data/levels/original levels/level1.map", "shipped\n");
        ASSERT_EQ(chmod(shared.c_str(), 0444), 0);
        const std::string mine = "data/levels/original levels/level1.map";
        fs::remove(mine);
        fs::create_symlink(shared, mine);
        // Relative and absolute, as the game and the editor's file selector name it.
        for (const std::string &path : {mine, dir.path() + "/" + mine}) {
            SCOPED_TRACE(path);
            ASSERT_TRUE(w.write(path.c_str()));
            EXPECT_FALSE(fs::is_symlink(mine));
            EXPECT_TRUE(starts_with(dir.read(mine), w.first_line));
            EXPECT_EQ(dir.read("shared/data/levels/original levels/level1.map"), "shipped\n");
            fs::remove(mine);
            fs::create_symlink(shared, mine);
        }
    }
}

TEST(FileWriters, AReplacedFileKeepsItsPermissions)
{
    for (const Writer &w : WRITERS) {
        SCOPED_TRACE(w.name);
        ScratchDir dir;
        for (mode_t mode : {0600, 0640, 0664, 0200}) {
            SCOPED_TRACE(mode);
            dir.write("data/kept.txt", "old\n");
            ASSERT_EQ(chmod("data/kept.txt", mode), 0);
            ASSERT_TRUE(w.write("data/kept.txt"));
            EXPECT_EQ(permissions("data/kept.txt"), mode);
            // Also through a link: the target keeps its bits.
            fs::remove("data/link");
            fs::create_symlink("kept.txt", "data/link");
            ASSERT_TRUE(w.write("data/link"));
            EXPECT_EQ(permissions("data/kept.txt"), mode);
            chmod("data/kept.txt", 0600);
            EXPECT_TRUE(starts_with(dir.read("data/kept.txt"), w.first_line));
        }
    }
}

TEST(FileWriters, AFailedWriteLeavesTheTargetAndNoTemporaryFile)
{
    ScratchDir dir;
    dir.write("data/real/target.txt", "old\n");
    fs::create_symlink("real/target.txt", "data/link");
    EXPECT_FALSE(write_file_safely("data/link", [](FILE *f) {
        std::fputs("half", f);
        return false;
    }));
    EXPECT_EQ(dir.read("data/real/target.txt"), "old\n");
    EXPECT_EQ(folder_listing("data/real"), "target.txt ");
    EXPECT_TRUE(fs::is_symlink("data/link"));
}

// A temporary file left by a killed write, or a link put in its place, is
// never written through.
TEST(FileWriters, ALeftoverTemporaryNameIsNeverFollowed)
{
    ScratchDir dir;
    dir.write("outside.txt", "outside\n");
    fs::create_symlink("../outside.txt", "data/new.map.saving");
    ASSERT_TRUE(WRITERS[0].write("data/new.map"));
    EXPECT_EQ(dir.read("outside.txt"), "outside\n");
    EXPECT_TRUE(starts_with(dir.read("data/new.map"), "Written\n"));
    EXPECT_FALSE(fs::exists("data/new.map.saving"));
}

} // namespace
