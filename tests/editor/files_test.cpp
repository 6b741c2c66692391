// Saving, loading and the level set compiler, through the scripted file
// selectors, in a scratch folder.
#include <allegro.h>
#include <filesystem>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <sys/stat.h>

#include "editor/editor_files.h"
#include "tests/editor/editor_fixture.h"
#include "editor/editor_map.h"
#include "editor/editor_state.h"
#include "tests/support/test_support.h"
#include "level/text_reader.h"

using namespace editor_test;
using mox::test::ScratchDir;

namespace {

// A newline at the end adds no empty last line: "a\nb\n" gives two lines. The line counts checked
// below rely on this.
std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A map that uses every field, every special code and both layers.
void fill_map()
{
    // file_name is left alone, because saving sets it from the chosen path.
    copy_text(editor_map.name, sizeof editor_map.name, "Full Map");
    copy_text(editor_map.next_map, sizeof editor_map.next_map, "next.map");
    editor_map.start_x = 1;
    editor_map.start_y = 2;
    editor_map.exit_x = 18;
    editor_map.exit_y = 13;
    editor_map.background = 2;
    editor_map.scroll_vx = 0;
    editor_map.scroll_vy = -3;
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) {
            // With 14 steps and 15 rows, the first column alone already goes through all the
            // values: y 0 gives -11 and y 13 gives 2.
            editor_map.solid[x][y] = (x * 7 + y) % 14 - 11;  // -11 .. 2
            editor_map.scenery[x][y] = (x + y) % 3 - 1;      // -1 .. 1
        }
    // The last teleport runs from the bottom left corner to the top right one, so both limits of
    // the coordinates are stored, zero included.
    editor_map.teleports = {{3, 4, 5, 6}, {7, 8, 9, 10}, {0, 14, 19, 0}};
}

TEST_F(EditorTest, SaveThenLoadRestoresEveryField)
{
    ScratchDir dir;
    fill_map();
    // A full copy, because the load below writes into editor_map itself.
    const EditorMap saved = editor_map;
    const std::string path = dir.path() + "/a.map";
    script.files = {path};
    save_map();
    EXPECT_EQ(script.selector_messages.back(), "Save as?");
    EXPECT_STREQ(editor_map.file_name, "a.map");

    const auto lines = lines_of(dir.read("a.map"));
    // Ten header lines, two values for each of the 300 cells and the teleport count make 611; each
    // of the three teleports adds four lines.
    ASSERT_EQ(lines.size(), 611u + 3 * 4);
    EXPECT_EQ(lines[0], "Full Map");
    EXPECT_EQ(lines[1], "a.map");
    EXPECT_EQ(lines[2], "next.map");
    EXPECT_EQ(lines[3], "1");
    EXPECT_EQ(lines[9], "-3");
    EXPECT_EQ(lines[10], std::to_string(saved.solid[0][0]));
    EXPECT_EQ(lines[11], std::to_string(saved.scenery[0][0]));
    EXPECT_EQ(lines[12], std::to_string(saved.solid[0][1]));
    EXPECT_EQ(lines[10 + 2 * MAP_H], std::to_string(saved.solid[1][0]));
    // Index 610 is the teleport count and 611 the first entrance_x; both happen to be 3. Index 622
    // is the exit_y of the last teleport.
    EXPECT_EQ(lines[610], "3");
    EXPECT_EQ(lines[611], "3");
    EXPECT_EQ(lines[622], "0");

    editor_map.clear();
    // Clearing the map does not reset next_map, so it is overwritten by hand; otherwise the check
    // after the load would pass on the old value.
    copy_text(editor_map.next_map, sizeof editor_map.next_map, "other");
    script.files = {path};
    load_map();
    EXPECT_STREQ(editor_map.name, "Full Map");
    EXPECT_STREQ(editor_map.file_name, "a.map");
    EXPECT_STREQ(editor_map.next_map, "next.map");
    EXPECT_EQ(editor_map.start_x, 1);
    EXPECT_EQ(editor_map.start_y, 2);
    EXPECT_EQ(editor_map.exit_x, 18);
    EXPECT_EQ(editor_map.exit_y, 13);
    EXPECT_EQ(editor_map.background, 2);
    EXPECT_EQ(editor_map.scroll_vx, 0);
    EXPECT_EQ(editor_map.scroll_vy, -3);
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) {
            ASSERT_EQ(editor_map.solid[x][y], saved.solid[x][y]) << x << "," << y;
            ASSERT_EQ(editor_map.scenery[x][y], saved.scenery[x][y]) << x << "," << y;
        }
    ASSERT_EQ(editor_map.teleports.size(), 3u);
    for (size_t i = 0; i < 3; i++) {
        EXPECT_EQ(editor_map.teleports[i].entrance_x, saved.teleports[i].entrance_x);
        EXPECT_EQ(editor_map.teleports[i].entrance_y, saved.teleports[i].entrance_y);
        EXPECT_EQ(editor_map.teleports[i].exit_x, saved.teleports[i].exit_x);
        EXPECT_EQ(editor_map.teleports[i].exit_y, saved.teleports[i].exit_y);
    }
    EXPECT_STREQ(editor.last_loaded_path, path.c_str());

    // The next save starts at the map loaded last.
    script.files = {""};
    // The empty answer cancels this save, but the fake has noted the starting path by then.
    save_map();
    EXPECT_EQ(script.selector_starts.back(), path);
}

// The count has to follow the list after an erase: one teleport is left, so the file has 611 + 4 =
// 615 lines and the count line says 1.
TEST_F(EditorTest, FreshMapSavedAfterATeleportDeleteWritesTheListLength)
{
    ScratchDir dir;
    editor_map.teleports = {{1, 1, 2, 2}, {3, 3, 4, 4}};
    editor_map.teleports.erase(editor_map.teleports.begin());
    script.files = {dir.path() + "/b.map"};
    save_map();
    const auto lines = lines_of(dir.read("b.map"));
    ASSERT_EQ(lines.size(), 615u);
    EXPECT_EQ(lines[0], "Enter Map Name");
    EXPECT_EQ(lines[1], "b.map");
    EXPECT_EQ(lines[2], "end");
    // The four lines are joined as text: start "0" and "0", exit "19" and "14".
    EXPECT_EQ(lines[3] + lines[4] + lines[5] + lines[6], "001914");
    EXPECT_EQ(lines[7] + lines[8] + lines[9], "000");
    EXPECT_EQ(lines[610], "1");
    EXPECT_EQ(lines[611] + lines[612] + lines[613] + lines[614], "3344");
    EXPECT_EQ(dir.read("b.map").back(), '\n');
}

TEST_F(EditorTest, FailedSaveIsReportedAndLeavesTheOldFileWhole)
{
    ScratchDir dir;
    const std::string old_map = "Old\nkeep.map\nend\n";
    dir.write("keep.map", old_map);
    // The save's temporary file cannot be created: a folder has its name.
    std::filesystem::create_directory(dir.path() + "/keep.map.saving");
    fill_map();
    script.files = {dir.path() + "/keep.map"};
    save_map();
    EXPECT_EQ(dir.read("keep.map"), old_map);
    EXPECT_TRUE(saw_line("Could Not save map!"));
    EXPECT_TRUE(saw_line(dir.path() + "/keep.map"));
    EXPECT_EQ(script.key_waits, 1);
    // The map takes the chosen file name even though the save failed.
    EXPECT_STREQ(editor_map.file_name, "keep.map");

    // A new script drops the recorded lines and key waits, so the checks below cannot be met by
    // the first failure.
    script = ModalScript();
    script.files = {dir.path() + "/no such folder/x.map"};
    save_map();
    EXPECT_TRUE(saw_line("Could Not save map!"));
    EXPECT_EQ(script.key_waits, 1);
}

// The installed game's levels lie 35 characters deep before a set's own
// folder: the selectors take a path as long as the system allows.
TEST_F(EditorTest, LongTypedPathsSaveLoadAndCompileWhereTheyWereTyped)
{
    ScratchDir dir;
    std::string folder = dir.path();
    while (folder.size() < 3000) folder += "/a folder with a long name of forty chars";
    // The folder grows by 41 characters a step and ends between 3000 and 3040, with each single
    // name 40 long. Since the fake selector cuts its answer to size / 4 - 1 characters, a path
    // buffer below about 12,000 bytes would lose the end of it.
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/mine.map";
    fill_map();
    // Makes the map a complete chain of one, so that the compiler needs no further file.
    copy_text(editor_map.next_map, sizeof editor_map.next_map, "end");
    script.files = {path};
    save_map();
    EXPECT_FALSE(saw_line("Could Not save map!"));
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_STREQ(editor_map.file_name, "mine.map");

    editor_map.clear();
    script.files = {path};
    load_map();
    EXPECT_STREQ(editor_map.name, "Full Map");

    script.files = {path, folder + "/mine.nls"};
    compile_level_set();
    // read() takes a path below the scratch folder, so the root and its slash are cut off. The set
    // file holds the bare map name, not the long path, and the default set name, because no dialog
    // handler typed another.
    EXPECT_EQ(dir.read(folder.substr(dir.path().size() + 1) + "/mine.nls"), "mine.map\nLevel Set Name\n");
}

// Moving a temporary file over a read-only one is allowed on POSIX systems if the folder is
// writable, so the file's own permission has to be respected separately.
TEST_F(EditorTest, AReadOnlyMapIsNotSavedOver)
{
    ScratchDir dir;
    const std::string old_map = "Old\nkept.map\nend\n";
    dir.write("kept.map", old_map);
    ASSERT_EQ(chmod((dir.path() + "/kept.map").c_str(), 0444), 0);
    fill_map();
    script.files = {dir.path() + "/kept.map"};
    save_map();
    EXPECT_EQ(dir.read("kept.map"), old_map);
    EXPECT_TRUE(saw_line("Could Not save map!"));
}

TEST_F(EditorTest, AMapWithMoreTeleportsThanCellsIsReportedDamaged)
{
    ScratchDir dir;
    std::string text = "Many\nmany.map\nend\n0\n0\n19\n14\n0\n0\n0\n";
    for (int i = 0; i < MAP_W * MAP_H; i++) text += "-1\n-1\n";
    // The count claims 500000 teleports on a map of 300 cells, followed by the values of just one.
    // The list is dropped as a whole, while the header read before it is kept.
    dir.write("many.map", text + "500000\n1\n1\n2\n2\n");
    script.files = {dir.path() + "/many.map"};
    load_map();
    EXPECT_TRUE(saw_line("This map is damaged: its teleports are left out."));
    EXPECT_TRUE(editor_map.teleports.empty());
    EXPECT_STREQ(editor_map.name, "Many");
}

TEST_F(EditorTest, LoadClearsFirstAndKeepsWhatWasReadBeforeADamagedValue)
{
    ScratchDir dir;
    fill_map();
    copy_text(editor_map.file_name, sizeof editor_map.file_name, "current.map");

    script.files = {""};
    load_map();
    EXPECT_STREQ(editor_map.name, "Full Map") << "a cancelled load changes nothing";

    script.files = {dir.path() + "/missing.map"};
    load_map();
    // The map is cleared before the file is opened, so a missing file leaves a fresh map.
    // file_name and next_map are the exceptions and keep their values.
    EXPECT_STREQ(editor_map.name, "Enter Map Name");
    EXPECT_EQ(editor_map.teleports.size(), 0u);
    EXPECT_EQ(editor_map.solid[5][5], CELL_EMPTY);
    EXPECT_EQ(editor_map.background, 0);
    EXPECT_STREQ(editor_map.file_name, "current.map");
    EXPECT_STREQ(editor_map.next_map, "next.map");

    // A 40-character name is cut to the field; the header breaks at the
    // background value.
    dir.write("bad.map", std::string(40, 'N') + "\nbad.map\nend\n4\n5\n6\n7\nx\n");
    // Fills the map again, so that the zeros and empty cells checked below can come only from the
    // clearing and not from the load before.
    fill_map();
    script.files = {dir.path() + "/bad.map"};
    load_map();
    // The field has room for 31 characters and the terminator, so 9 of the 40 are dropped, and the
    // lines after the name are still read in step.
    EXPECT_EQ(std::string(editor_map.name), std::string(31, 'N'));
    EXPECT_EQ(editor_map.start_x, 4);
    EXPECT_EQ(editor_map.exit_y, 7);
    // Reading stops at the "x" in the background's place. The four coordinates before it stay, and
    // everything after it keeps its cleared value.
    EXPECT_EQ(editor_map.background, 0);
    EXPECT_EQ(editor_map.scroll_vy, 0);
    EXPECT_EQ(editor_map.solid[0][0], CELL_EMPTY);
    EXPECT_TRUE(editor_map.teleports.empty());
}

TEST_F(EditorTest, ShippedMapsLoadAndSaveBackUnchanged)
{
    ScratchDir dir;
    int maps = 0;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(dir.path() + "/data/levels")) {
        if (entry.path().extension() != ".map") continue;
        maps++;
        SCOPED_TRACE(entry.path().string());
        const std::string file = entry.path().filename().string();
        // The first answer is for the load and the second for the save. The copy must keep the
        // original's file name, since the second line of a map file is that name, and it goes to
        // the scratch root, outside the folder being walked.
        script.files = {entry.path().string(), dir.path() + "/" + file};
        load_map();
        save_map();
        EXPECT_EQ(dir.read(file), dir.read(std::filesystem::relative(entry.path(), dir.path()).string()));
    }
    // Without this the test would pass when the folder holds no maps at all.
    EXPECT_GT(maps, 0);
}

// ---- level set compiler ----

class CompilerTest : public EditorTest {
protected:
    // The base set-up has to run first, as it installs the fakes and resets the editor. maps ends
    // in a slash, so a file name can be appended directly.
    void SetUp() override
    {
        EditorTest::SetUp();
        dir = std::make_unique<ScratchDir>();
        maps = dir->path() + "/chain/";
    }
    // Writes just the first three lines of a map file, the name, the file and the next map, which
    // is as much as the compiler needs to follow a chain.
    void map(const std::string &file, const std::string &next) { dir->write("chain/" + file, "N\n" + file + "\n" + next + "\n"); }

    std::unique_ptr<ScratchDir> dir;
    std::string maps;
};

TEST_F(CompilerTest, CompleteChainNamesTheSetAndWritesItsFile)
{
    map("a.map", "b.map");
    map("b.map", "end");
    script.files = {maps + "a.map", dir->path() + "/chain/set.nls"};
    // Writes straight into the edit field's buffer, as typing would. The text must fit that
    // buffer, because strcpy does not check.
    script.on_dialog = [](DIALOG *d) { std::strcpy(static_cast<char *>(d[0].dp), "My Set"); };
    compile_level_set();
    EXPECT_TRUE(saw_line("Processing: " + maps + "a.map               "));
    EXPECT_TRUE(saw_line("Processing: " + maps + "b.map               "));
    EXPECT_TRUE(saw_line(" Name your level set "));
    EXPECT_EQ(script.dialogs, 1);
    ASSERT_EQ(script.selector_messages.size(), 2u);
    EXPECT_EQ(script.selector_messages[0], "First map?");
    EXPECT_EQ(script.selector_messages[1], "Save loader as?");
    EXPECT_EQ(script.selector_starts[1], "") << "the set file's selector starts empty";
    EXPECT_EQ(dir->read("chain/set.nls"), "a.map\nMy Set\n");
    EXPECT_STREQ(editor.map_file_path, maps.c_str()) << "the shared path is cut to the folder";
    EXPECT_STREQ(editor.level_set_name, "My Set");

    // Cancelling the set file's selector writes nothing.
    auto files_in_chain = [this] {
        int n = 0;
        for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator(maps)) n++;
        return n;
    };
    // Counting files catches output under any name, not just the expected one. The set file of the
    // first run is already included.
    const int before = files_in_chain();
    script = ModalScript();
    script.files = {maps + "a.map", ""};
    compile_level_set();
    // The name is asked for before the file, so the dialog has run by the time the selector is
    // cancelled.
    EXPECT_EQ(script.dialogs, 1);
    EXPECT_EQ(files_in_chain(), before);
}

// The a.map chain breaks at a file that does not exist, and c.map leads back to itself through
// d.map. Both must end before the name dialog and the second selector, so the queued never.nls is
// not used.
TEST_F(CompilerTest, MissingMapOrLoopDoesNotCompile)
{
    map("a.map", "b.map");
    map("b.map", "gone.map");
    map("c.map", "d.map");
    map("d.map", "c.map");
    for (const char *first : {"a.map", "c.map"}) {
        SCOPED_TRACE(first);
        script = ModalScript();
        script.files = {maps + first, maps + "never.nls"};
        compile_level_set();
        EXPECT_TRUE(saw_line("Level Set Did Not Compile! Aborting!"));
        EXPECT_TRUE(saw_line("Press Any Key"));
        EXPECT_EQ(script.key_waits, 1);
        EXPECT_EQ(script.dialogs, 0);
        EXPECT_EQ(script.selector_messages.size(), 1u);
    }
    // The script still holds the last round, the loop from c.map: d.map was processed before the
    // repeat was noticed.
    EXPECT_TRUE(saw_line("Processing: " + maps + "d.map"));
    EXPECT_FALSE(std::filesystem::exists(maps + "never.nls"));
}

TEST_F(CompilerTest, EscapeHeldStopsTheWalkSilentlyOnceAMapWasRead)
{
    map("a.map", "end");
    map("b.map", "gone.map");
    struct Case {
        const char *first;
        bool reported;  // a map that does not open is reported, Escape or not
    };
    for (Case c : {Case{"a.map", false}, Case{"b.map", false}, Case{"gone.map", true}}) {
        SCOPED_TRACE(c.first);
        script = ModalScript();
        // Pressed again in each round, since waiting for its release sets it to 0.
        key[KEY_ESC] = 1;
        script.files = {maps + c.first, maps + "never.nls"};
        compile_level_set();
        EXPECT_TRUE(saw_line("Processing: " + maps + c.first));
        EXPECT_EQ(saw_line("Level Set Did Not Compile! Aborting!"), c.reported);
        EXPECT_EQ(script.key_waits, c.reported ? 1 : 0);
        // The fake wait is what sets the key to 0, so the value tells whether the compiler waited.
        // A reported failure waits for a key instead and leaves Escape down.
        EXPECT_EQ(key[KEY_ESC], c.reported ? 1 : 0) << "waited for Escape to go up";
        EXPECT_EQ(script.dialogs, 0);
        // The third case starts at gone.map and so names it rightly; the condition limits the
        // check to the two silent cases.
        EXPECT_FALSE(saw_line("gone.map") && !c.reported) << "stopped before the next map";
    }
    key[KEY_ESC] = 0;
}

TEST_F(CompilerTest, CancelledFirstMapDoesNothing)
{
    // Gives the shared path a known value, to show that cancelling neither empties it nor cuts it
    // to its folder, as a finished compile does.
    copy_text(editor.map_file_path, sizeof editor.map_file_path, (maps + "a.map").c_str());
    script.files = {""};
    compile_level_set();
    EXPECT_STREQ(editor.map_file_path, (maps + "a.map").c_str());
    EXPECT_FALSE(saw_line("Processing"));
}

} // namespace
