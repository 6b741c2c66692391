// Finding level sets on a real folder tree, reading .nls files and walking
// level chains.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "level/current_set.h"
#include "level/level.h"
#include "level/level_sets.h"
#include "tests/support/test_support.h"
#include "level/text_reader.h"

namespace {

namespace fs = std::filesystem;
using mox::test::ScratchDir;

// A scratch folder without the copied shipped levels, so that only the sets
// a test writes are found.
class BareScratchDir : public ScratchDir {
public:
    // The base constructor runs first, so the scratch folder and its copied levels already exist
    // when they are removed here; remove_all also accepts a folder that is not there.
    BareScratchDir() { fs::remove_all(path() + "/data/levels"); }
};

// Copies the names out of the global level_sets in list order, so a test can compare both content
// and order with one EXPECT_EQ. It shows the state left by the last build_level_set_list call.
std::vector<std::string> listed_names()
{
    std::vector<std::string> names;
    for (const LevelSet &s : level_sets) names.push_back(s.name);
    return names;
}

// The expected order is depth first with a folder's own sets last: packs/inner/deeper, then
// packs/inner, then packs.
TEST(LevelSets, SubfolderSetsComeBeforeTheirFoldersOwnAndTheRootIsNotSearched)
{
    BareScratchDir dir;
    dir.write("root.nls", "r.map\nIn the working folder\n");
    dir.write("packs/outer.nls", "o.map\nOuter\n");
    dir.write("packs/inner/deeper/deep.nls", "d.map\nDeep\n");
    dir.write("packs/inner/inner.nls", "i.map\nInner\n");
    dir.write("packs/.hidden/h.nls", "h.map\nHidden\n");
    dir.write("packs/readme.txt", "not a set\n");
    // The link leads from packs/inner back to packs, making a cycle. A search that followed it
    // would meet the same sets again under longer paths, and the exact three-name comparison would
    // fail.
    fs::create_directory_symlink(dir.path() + "/packs", dir.path() + "/packs/inner/loop");
    build_level_set_list();
    EXPECT_EQ(listed_names(), (std::vector<std::string>{"Deep", "Inner", "Outer"}));
    // ASSERT rather than EXPECT, because the indexing below would read past the end of a shorter
    // list.
    ASSERT_EQ(level_sets.size(), 3u);
    // The folder is stored relative to the working directory and with its closing slash, so a file
    // name can be appended directly.
    EXPECT_STREQ(level_sets[0].dir, "packs/inner/deeper/");
    EXPECT_STREQ(level_sets[0].start_map, "d.map");
    EXPECT_STREQ(level_sets[0].set_file, "deep.nls");
    EXPECT_STREQ(level_sets[2].dir, "packs/");
}

// Names are used byte for byte: a set file and its folder named in Latin-1
// (é as the single byte 0xE9, which is not UTF-8) are found and read.
TEST(LevelSets, Latin1NamesAreFoundAndRead)
{
    ScratchDir dir;
    // A \x escape takes in as many hex digits as follow it, so these literals work only because a
    // slash, dot, backslash or quote comes after e9. A letter from a to f there would change the
    // byte.
    dir.write("data/levels/caf\xe9/caf\xe9.nls", "c.map\nCaf\xe9\n");
    build_level_set_list();
    std::vector<std::string> names = listed_names();
    // Counted instead of comparing the whole list, since a plain ScratchDir still holds the
    // shipped sets as well.
    ASSERT_EQ(std::count(names.begin(), names.end(), "Caf\xe9"), 1);
    for (const LevelSet &s : level_sets)
        if (std::string(s.name) == "Caf\xe9") {
            EXPECT_STREQ(s.set_file, "caf\xe9.nls");
            EXPECT_STREQ(s.dir, "data/levels/caf\xe9/");
        }
}

// Folders deeper than any set could be used from are not searched: a path of
// a thousand bytes, where a search with Allegro's 1,024-byte patterns cut
// "folder/*" to "folder/" and went round forever, ends in no time.
TEST(LevelSets, TheSearchStopsWhereNoSetCouldBeUsed)
{
    ScratchDir dir;
    // Starting at 11 bytes, each round adds a slash and up to 60 letters: sixteen full rounds
    // reach 987, and the last adds a slash and 31 letters to land on exactly 1019. Short parts
    // keep each folder name within the file system's own limit.
    std::string deep = "data/levels";
    while (deep.size() < 1019) deep += "/" + std::string(std::min<size_t>(60, 1019 - deep.size() - 1), 'd');
    ASSERT_EQ(deep.size(), 1019u);
    // The two extra levels add 9 bytes, taking the path to 1028 and so across the 1,024-byte mark.
    fs::create_directories(deep + "/sub/more");
    dir.write(deep + "/far.nls", "f.map\nFar\n");
    // The deepest folder whose sets are still usable: its path and "/" fill 255 bytes.
    const std::string usable = "data/levels/" + std::string(254 - 12, 'u');
    // "data/levels/" is 12 bytes, so 242 letters make 254 and the slash 255. Finding this set
    // shows that the depth limit does not cut off folders that are still usable.
    dir.write(usable + "/near.nls", "n.map\nNear\n");
    build_level_set_list();
    std::vector<std::string> names = listed_names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Near"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Far"), 0);
}

TEST(LevelSets, NoSetFilesGivesAnEmptyList)
{
    ScratchDir dir;
    fs::remove_all(dir.path() + "/data");
    // A stale entry is planted so that the test fails if the build only appends, or returns early
    // without emptying the list when it finds nothing.
    level_sets.push_back(LevelSet());
    build_level_set_list();
    EXPECT_TRUE(level_sets.empty());
}

TEST(LevelSets, DamagedSetFiles)
{
    ScratchDir dir;
    struct Case {
        const char *what;
        std::string contents;
        LevelSetRead result;
        std::string start_map, name;
    };
    // The expected start_map and name are filled in even for unusable files whose lines could be
    // read, so a caller has to go by the result and not by whether the fields hold text.
    const std::vector<Case> cases = {
        {"complete", "first.map\nMy Set\n", LevelSetRead::ok, "first.map", "My Set"},
        {"no second line", "first.map\n", LevelSetRead::ok, "first.map", ""},
        {"no line feed at the end", "first.map\nMy Set", LevelSetRead::ok, "first.map", "My Set"},
        {"carriage returns dropped", "first.map\r\nMy Set\r\n", LevelSetRead::ok, "first.map", "My Set"},
        {"overlong name cut", "first.map\n" + std::string(400, 'x') + "\n", LevelSetRead::ok, "first.map",
         std::string(255, 'x')},
        {"empty file", "", LevelSetRead::unusable, "", ""},
        {"first map climbs out", "../../secret.map\nSneaky\n", LevelSetRead::unusable, "../../secret.map", "Sneaky"},
        {"first map in a subfolder", "sub/first.map\nSub\n", LevelSetRead::unusable, "sub/first.map", "Sub"},
        {"first map is ..", "..\nDots\n", LevelSetRead::unusable, "..", "Dots"},
    };
    for (const Case &c : cases) {
        dir.write("sets/s.nls", c.contents);
        LevelSet set;
        // The old name must not survive: the "no second line" case expects an empty name, not this
        // text.
        copy_text(set.name, sizeof set.name, "left over");
        EXPECT_EQ(read_level_set_file("sets/s.nls", set), c.result) << c.what;
        EXPECT_EQ(std::string(set.start_map), c.start_map) << c.what;
        EXPECT_EQ(std::string(set.name), c.name) << c.what;
        EXPECT_STREQ(set.dir, "sets/") << c.what;
    }
    // A folder can carry the .nls ending too; it has to be reported like a missing file instead of
    // being read as an empty set.
    fs::create_directories(dir.path() + "/sets/folder.nls");
    for (const char *path : {"sets/none.nls", "sets/folder.nls"}) {
        LevelSet set;
        EXPECT_EQ(read_level_set_file(path, set), LevelSetRead::not_opened) << path;
    }
}

// The game runs from the repository root (./play does): test fixtures and
// fuzz seeds there must not show up in its list of level sets, and the
// shipped hard set does, ready to be chosen.
TEST(LevelSets, FromTheRepositoryRootOnlyTheShippedSetsAreFound)
{
    // The working directory belongs to the whole process, so it is put back straight after the
    // build; the checks need only the list in memory.
    const fs::path previous = fs::current_path();
    fs::current_path(MOX_ROOT);
    build_level_set_list();
    fs::current_path(previous);
    int hard_sets = 0;
    for (const LevelSet &set : level_sets) {
        // rfind with position 0 can match only at the very start, so this is a prefix test: a set
        // under "tests/" would give npos instead of 0.
        EXPECT_EQ(std::string(set.dir).rfind("data/levels/", 0), 0u) << set.dir << set.set_file;
        if (std::string(set.name) != "Deep Dreams") continue;
        hard_sets++;
        EXPECT_STREQ(set.dir, "data/levels/deep dreams/");
        EXPECT_STREQ(set.start_map, "dream1.map");
        EXPECT_STREQ(set.set_file, "deep dreams.nls");
    }
    EXPECT_EQ(hard_sets, 1);
    // The list is global; emptying it keeps the repository's sets out of later tests.
    level_sets.clear();
}

TEST(LevelSets, UnusableSetsAreLeftOutOfTheList)
{
    BareScratchDir dir;
    dir.write("sets/good.nls", "a.map\nGood\n");
    // The file itself is well formed, but its first map lies outside the set's folder, which makes
    // the set unusable.
    dir.write("sets/escape.nls", "../a.map\nEscape\n");
    dir.write("sets/empty.nls", "");
    build_level_set_list();
    EXPECT_EQ(listed_names(), std::vector<std::string>{"Good"});
}

TEST(LevelSets, ChoosingASetMakesItCurrentAndItsFirstMapIsFoundInItsFolder)
{
    BareScratchDir dir;
    MapFields m;
    m.clear_cells();
    copy_text(m.file_name, sizeof m.file_name, "a.map");
    copy_text(m.next_map, sizeof m.next_map, "end");
    // A marker value that differs from an empty cell, so the load further down proves that this
    // very map was read.
    m.solid[4][4] = 9;
    // write_map_file does not create missing folders, so the set's folder has to exist first.
    fs::create_directories(dir.path() + "/sets/mine");
    ASSERT_TRUE(write_map_file("sets/mine/a.map", m));
    ASSERT_TRUE(write_level_set_file("sets/mine/mine.nls", "a.map", "Mine"));
    EXPECT_EQ(dir.read("sets/mine/mine.nls"), "a.map\nMine\n");
    build_level_set_list();
    ASSERT_EQ(level_sets.size(), 1u);
    make_set_current(level_sets[0]);
    EXPECT_STREQ(level_dir, "sets/mine/");
    EXPECT_STREQ(first_map, "a.map");
    EXPECT_STREQ(level_set_file, "mine.nls");
    EXPECT_STREQ(level_set_name, "Mine");
    // Only the bare name is passed; the file is found because make_set_current has pointed
    // level_dir at "sets/mine/".
    level.load(first_map);
    EXPECT_EQ(level.solid[4][4], 9);
    // Besides checking the default values, this puts the global current set back for the tests
    // that follow.
    make_default_set_current(true);
    EXPECT_STREQ(level_dir, "data/levels/original levels/");
    EXPECT_STREQ(first_map, "level1.map");
    EXPECT_STREQ(level_set_file, "original");
    EXPECT_STREQ(level_set_name, "Original Levels");
}

// Fixture for walk_chain. Each test gets a new scratch folder, writes small maps into chain/ and
// then checks the walk's result, the maps visited and the name of the missing one.
class ChainWalk : public ::testing::Test {
protected:
    // Writes just the three text lines and one number, as the walk depends on the third line only:
    // chain("a.map", "b.map") gives "Name of a.map", "a.map", "b.map" and "0".
    void chain(const std::string &file, const std::string &next)
    {
        dir.write("chain/" + file, "Name of " + file + "\n" + file + "\n" + next + "\n0\n");
    }
    // Forgets the previous walk's visits, then records each name and returns true so that the walk
    // goes on. The missing buffer is not cleared here.
    ChainEnd walk(const char *first)
    {
        visited.clear();
        return walk_chain("chain/", first, [this](const char *name) {
            visited.push_back(name);
            return true;
        }, missing, sizeof missing);
    }
    ScratchDir dir;
    std::vector<std::string> visited;
    char missing[TEXT_SIZE] = "";
};

TEST_F(ChainWalk, FollowsNextMapsToTheEnd)
{
    chain("a.map", "b.map");
    chain("b.map", "c.map");
    chain("c.map", "end");
    EXPECT_EQ(walk("a.map"), ChainEnd::end);
    EXPECT_EQ(visited, (std::vector<std::string>{"a.map", "b.map", "c.map"}));
}

// A folder by the map's name is missing too, and a map that ends before its
// next-map line leads to no map at all.
TEST_F(ChainWalk, StopsAtAMissingMap)
{
    chain("a.map", "gone.map");
    EXPECT_EQ(walk("a.map"), ChainEnd::missing_map);
    EXPECT_STREQ(missing, "gone.map");

    fs::create_directories(dir.path() + "/chain/folder.map");
    chain("b.map", "folder.map");
    EXPECT_EQ(walk("b.map"), ChainEnd::missing_map);
    EXPECT_STREQ(missing, "folder.map");

    // The map has no third line, so the next name is empty. The buffer still held "folder.map"
    // from the walk before, so the empty text checked below was written by this walk.
    dir.write("chain/cut.map", "Cut\ncut.map\n");
    EXPECT_EQ(walk("cut.map"), ChainEnd::missing_map);
    EXPECT_STREQ(missing, "");
}

TEST_F(ChainWalk, FollowsMapsSavedWithCarriageReturns)
{
    // With its return kept, the third line would name "b.map\r", a file that does not exist, and
    // the walk would end as missing_map.
    dir.write("chain/a.map", "A\r\na.map\r\nb.map\r\n0\r\n");
    chain("b.map", "end");
    EXPECT_EQ(walk("a.map"), ChainEnd::end);
    EXPECT_EQ(visited, (std::vector<std::string>{"a.map", "b.map"}));
}

TEST_F(ChainWalk, StopsWhenTheChainComesBackRound)
{
    chain("a.map", "b.map");
    chain("b.map", "a.map");
    EXPECT_EQ(walk("a.map"), ChainEnd::loop);
    // The repeat is noticed before the visitor is called again, so a.map appears once.
    EXPECT_EQ(visited, (std::vector<std::string>{"a.map", "b.map"}));
    chain("self.map", "self.map");
    EXPECT_EQ(walk("self.map"), ChainEnd::loop);
}

TEST_F(ChainWalk, RefusesToLeaveTheFolder)
{
    // The target really exists one folder up, so missing_map here comes from refusing the name and
    // not from a failed open.
    dir.write("outside.map", "x\noutside.map\nend\n");
    chain("a.map", "../outside.map");
    EXPECT_EQ(walk("a.map"), ChainEnd::missing_map);
}

TEST_F(ChainWalk, TheVisitorCanStopTheWalk)
{
    chain("a.map", "b.map");
    chain("b.map", "end");
    // The chain is complete, so only the visitor's false can end it early. The buffer for the
    // missing name is optional and left out here.
    const ChainEnd end = walk_chain("chain/", "a.map", [](const char *) { return false; });
    EXPECT_EQ(end, ChainEnd::stopped);
}

TEST(LevelSets, TheShippedDefaultSetIsACompleteChain)
{
    const std::string dir = mox::test::repo_path("data/levels/original levels/");
    EXPECT_EQ(walk_chain(dir.c_str(), "level1.map", [](const char *) { return true; }), ChainEnd::end);
}

} // namespace
