// Saved games: the file's 13 lines, the list and its placeholders, slot
// numbers, damaged files, the Save and Erase screens, and writes that are
// never left half done.
#include <allegro.h>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/core/game_state.h"
#include "game/core/map_entry.h"
#include "game/core/settings.h"
#include "game/menu/save_screens.h"
#include "game/menu/saved_games.h"
#include "game/player/player.h"
#include "level/current_set.h"
#include "level/data_index.h"
#include "level/level.h"
#include "level/text_reader.h"
#include "tests/menu/menu_fixture.h"

namespace fs = std::filesystem;

namespace {

// Builds the text of a saved game: folder, map, set name, first map and set file, then one key
// code per line in the order up, down, left, right, act, restart, music, save. Each space in keys
// becomes a line end, so the default gives 5 + 8 = 13 lines and "84 85" only 7.
std::string save_text(const std::string &dir, const std::string &map, const std::string &keys = "84 85 82 83 75 18 13 19")
{
    std::string text = dir + "\n" + map + "\nOriginal Levels\nlevel1.map\noriginal\n";
    for (char c : keys) text += c == ' ' ? '\n' : c;
    return text + "\n";
}

// Names level2.map while the fixture has level1.map loaded, so a file the game has written differs
// from this text and an untouched one equals it.
const std::string DEFAULT_SAVE = save_text(DEFAULT_LEVEL_DIR, "level2.map");

std::vector<std::string> files_in_saves()
{
    // Takes in whatever the folder holds, so a leftover temporary file shows up too. The names are
    // sorted because directory_iterator promises no order.
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator("data/saves")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SavedGamesTest : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        // A save records the level in play, so one has to be loaded before save_game is called.
        level.load("level1.map");
    }
};

TEST_F(SavedGamesTest, ANewSaveTakesTheLowestFreeNumberAndNeverAsks)
{
    SaveScreen s;
    s.open();
    // True from a tick means there is something for act() to do; act() then does it and returns
    // whether the screen closes.
    ASSERT_TRUE(tap(s, KEY_ENTER)) << "New Save, also with no saved game";
    EXPECT_FALSE(s.confirm.is_open());
    EXPECT_FALSE(s.act());
    // count() leaves out the New Save row, which now stands at index 1, below the one saved game.
    // That is why the next step is Down.
    EXPECT_EQ(s.list.count(), 1);
    EXPECT_EQ(files_in_saves(), (std::vector<std::string>{"Save_000.nsv"}));
    tap(s, KEY_DOWN);
    ASSERT_TRUE(tap(s, KEY_ENTER));
    s.act();
    EXPECT_EQ(files_in_saves(), (std::vector<std::string>{"Save_000.nsv", "Save_001.nsv"}));

    // An erase left a gap: two saves listed, but Save_002 exists.
    fs::remove("data/saves/Save_001.nsv");
    // The contents do not matter here: a file takes up its number even if it could not be loaded.
    dir.write("data/saves/Save_002.nsv", "keep me");
    EXPECT_EQ(new_save_path(), "data/saves/Save_001.nsv");
    // The path is asked for anew each time. The first call fills the gap at 001, the second has to
    // pass over 002 and lands on 003.
    save_game(new_save_path().c_str());
    save_game(new_save_path().c_str());
    EXPECT_EQ(dir.read("data/saves/Save_002.nsv"), "keep me");
    EXPECT_EQ(files_in_saves(),
              (std::vector<std::string>{"Save_000.nsv", "Save_001.nsv", "Save_002.nsv", "Save_003.nsv"}));

    // A folder or a dangling link in the next place is skipped like a file.
    fs::create_directory("data/saves/Save_004.nsv");
    // The link's target does not exist, so a check that follows links would call number 005 free.
    // The link itself has to be looked at.
    fs::create_symlink("nowhere", "data/saves/Save_005.nsv");
    EXPECT_EQ(new_save_path(), "data/saves/Save_006.nsv");
    EXPECT_TRUE(save_game(new_save_path().c_str()));
    EXPECT_TRUE(fs::is_regular_file("data/saves/Save_006.nsv"));
}

TEST_F(SavedGamesTest, EraseAndOverwriteAskOnNoEveryTime)
{
    for (int i = 0; i < 3; i++) dir.write("data/saves/Save_00" + std::to_string(i) + ".nsv", DEFAULT_SAVE);
    EraseScreen e;
    e.open();
    tap(e, KEY_ENTER);
    tap(e, KEY_LEFT);
    ASSERT_TRUE(tap(e, KEY_ENTER));
    e.act();
    ASSERT_EQ(files_in_saves().size(), 2u);
    // Yes was the last answer, and a confirmation window keeps its choice until it is reset. This
    // second question therefore starts on No only if the screen resets the window in between.
    tap(e, KEY_ENTER);
    ASSERT_TRUE(e.confirm.is_open());
    EXPECT_FALSE(e.confirm.choice_is_yes()) << "the erase after an erase asks on No";
    EXPECT_FALSE(tap(e, KEY_ENTER));
    EXPECT_EQ(files_in_saves().size(), 2u) << "Enter, Enter erases nothing more";

    SaveScreen s;
    s.open();
    tap(s, KEY_ENTER);
    // Right leads from No to Yes just as Left does, since either key toggles the choice.
    tap(s, KEY_RIGHT);
    ASSERT_TRUE(tap(s, KEY_ENTER));
    s.act();
    tap(s, KEY_ENTER);
    ASSERT_TRUE(s.confirm.is_open());
    EXPECT_FALSE(s.confirm.choice_is_yes()) << "the overwrite after an overwrite asks on No";
}

TEST_F(SavedGamesTest, AllThirteenLinesComeBackWithTheCustomBindings)
{
    dir.write("data/levels/mine/first.map", map_text("Mine One", "first.map", "second.map"));
    dir.write("data/levels/mine/second.map", map_text("Mine Two", "second.map", "end"));
    // The sizes come from sizeof, which works because these are arrays; for a pointer it would
    // give the size of the pointer.
    copy_text(level_dir, sizeof level_dir, "data/levels/mine/");
    copy_text(first_map, sizeof first_map, "first.map");
    copy_text(level_set_file, sizeof level_set_file, "mine.nls");
    copy_text(level_set_name, sizeof level_set_name, "My Own Set");
    level.load("second.map");
    // Eight different keys, with no ESC, F-key or keypad Enter among them: a save with a repeated
    // or forbidden binding would be refused on loading.
    const int custom[] = {KEY_W, KEY_X, KEY_A, KEY_D, KEY_ENTER, KEY_BACKSPACE, KEY_0, KEY_TAB};
    const Action actions[] = {Action::up,  Action::down,    Action::left,  Action::right,
                              Action::act, Action::restart, Action::music, Action::save};
    for (int i = 0; i < 8; i++) player.keys[actions[i]] = custom[i];
    ASSERT_TRUE(save_game("data/saves/Save_000.nsv"));
    EXPECT_EQ(dir.read("data/saves/Save_000.nsv"),
              "data/levels/mine/\nsecond.map\nMy Own Set\nfirst.map\nmine.nls\n" + std::to_string(KEY_W) + "\n" +
                  std::to_string(KEY_X) + "\n" + std::to_string(KEY_A) + "\n" + std::to_string(KEY_D) + "\n" +
                  std::to_string(KEY_ENTER) + "\n" + std::to_string(KEY_BACKSPACE) + "\n" + std::to_string(KEY_0) +
                  "\n" + std::to_string(KEY_TAB) + "\n");

    // Bindings, level set and level go back to their defaults first, so the values checked after
    // loading can only have come from the file.
    player = Player();
    make_default_set_current(true);
    level.load("level1.map");
    // Deliberately stale values: entering the map must clear them, while the bindings just loaded
    // have to survive the same call.
    player.stats.steps_taken = 12;
    player.walking = -1;
    ASSERT_TRUE(load_saved_game("data/saves/Save_000.nsv"));
    EXPECT_STREQ(level_dir, "data/levels/mine/");
    EXPECT_STREQ(level.file_name, "second.map");
    EXPECT_STREQ(level_set_name, "My Own Set");
    EXPECT_STREQ(first_map, "first.map");
    EXPECT_STREQ(level_set_file, "mine.nls");
    for (int i = 0; i < 8; i++) EXPECT_EQ(player.keys[actions[i]], custom[i]) << "binding " << i;
    // Play starts at the level the start-level window enters: statistics and
    // stance afresh, the saved bindings kept.
    enter_map(MapEntry::loaded_game, level.file_name);
    for (int i = 0; i < 8; i++) EXPECT_EQ(player.keys[actions[i]], custom[i]) << "binding " << i;
    EXPECT_EQ(player.stats.steps_taken, 0);
    EXPECT_EQ(player.walking, 0);

    list_saved_games();
    ASSERT_EQ(saved_games.size(), 1u);
    // The title is not among the 13 lines; it is read from the map file the save names.
    EXPECT_STREQ(saved_games[0].map_title, "Mine Two");
    EXPECT_STREQ(saved_games[0].set_name, "My Own Set");
}

// What can go wrong in a saved game, each listed by a placeholder and refused
// when loaded, with a message and nothing changed.
TEST_F(SavedGamesTest, BrokenSavedGamesAreListedAndRefusedWithoutStoppingTheGame)
{
    // title is the placeholder expected in the list, message a part of the text shown when loading
    // is refused. Only the first case is a well-formed save whose map is missing; the others break
    // a rule for the folder, the map name or the bindings and count as damaged.
    struct Case {
        const char *what;
        std::string contents;
        const char *title;
        const char *message;
    } cases[] = {
        {"its map is gone", save_text(DEFAULT_LEVEL_DIR, "gone.map"), MISSING_MAP_TITLE,
         "Could Not load map!\ndata/levels/original levels/gone.map"},
        {"an absolute folder", save_text("/etc/", "passwd"), DAMAGED_SAVE_TITLE, "damaged"},
        {"a folder above the game", save_text("data/../../", "level1.map"), DAMAGED_SAVE_TITLE, "damaged"},
        {"a folder that is only ..", save_text("../", "level1.map"), DAMAGED_SAVE_TITLE, "damaged"},
        {"a map name with a folder", save_text(DEFAULT_LEVEL_DIR, "../level1.map"), DAMAGED_SAVE_TITLE, "damaged"},
        {"a folder without its last /", save_text("data/levels", "level1.map"), DAMAGED_SAVE_TITLE, "damaged"},
        {"bindings missing", save_text(DEFAULT_LEVEL_DIR, "level2.map", "84 85"), DAMAGED_SAVE_TITLE, "damaged"},
        {"a binding that is no key", save_text(DEFAULT_LEVEL_DIR, "level2.map", "84 85 82 83 75 18 13 4000"),
         DAMAGED_SAVE_TITLE, "damaged"},
        {"an empty file", "", DAMAGED_SAVE_TITLE, "damaged"},
        // Bindings the key configuration refuses: ESC would build blocks
        // and the menu could no longer be opened.
        {"ESC bound", save_text(DEFAULT_LEVEL_DIR, "level2.map", "84 85 82 83 59 18 13 19"), DAMAGED_SAVE_TITLE,
         "damaged"},
        {"an F-key bound", save_text(DEFAULT_LEVEL_DIR, "level2.map", "84 85 82 83 75 47 13 19"), DAMAGED_SAVE_TITLE,
         "damaged"},
        {"a key bound twice", save_text(DEFAULT_LEVEL_DIR, "level2.map", "84 85 82 83 75 18 18 19"),
         DAMAGED_SAVE_TITLE, "damaged"},
        {"code 0", save_text(DEFAULT_LEVEL_DIR, "level2.map", "0 85 82 83 75 18 13 19"), DAMAGED_SAVE_TITLE,
         "damaged"},
        {"the keypad Enter", save_text(DEFAULT_LEVEL_DIR, "level2.map", "91 85 82 83 75 18 13 19"),
         DAMAGED_SAVE_TITLE, "damaged"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all("data/saves");
        fs::create_directories("data/saves");
        dir.write("data/saves/Save_000.nsv", c.contents);
        // Sorts after the broken save, so it shows that the listing goes on past a file it cannot
        // use.
        dir.write("data/saves/Save_001.nsv", DEFAULT_SAVE);
        list_saved_games();
        ASSERT_EQ(saved_games.size(), 2u);
        EXPECT_STREQ(saved_games[0].map_title, c.title);
        EXPECT_STRNE(saved_games[1].map_title, "") << "the good one is listed after it";
        const std::vector<ListEntry> shown = saved_game_entries();
        // A damaged save has no set name to show, so its second line stays empty. One whose map is
        // gone still names its level set.
        EXPECT_EQ(shown[0].second.empty(), c.title == DAMAGED_SAVE_TITLE) << "no bare \"Level Set: \" line";

        messages.clear();
        // Together with the folder and the level checked below, this shows that a refused save is
        // rejected before any part of it is applied.
        player.keys[Action::up] = KEY_UP;
        EXPECT_FALSE(load_saved_game(saved_games[0].path));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(c.message), std::string::npos) << messages[0];
        EXPECT_STREQ(level_dir, DEFAULT_LEVEL_DIR);
        EXPECT_STREQ(level.file_name, "level1.map");
        EXPECT_EQ(player.keys[Action::up], KEY_UP);
    }
    messages.clear();
    EXPECT_FALSE(load_saved_game("data/saves/Save_404.nsv"));
    EXPECT_EQ(messages, (std::vector<std::string>{"Could Not load save file:\ndata/saves/Save_404.nsv"}));
}

// A save slot that links out of the game's folder reads as damaged, and
// saving over it leaves the file outside alone.
TEST_F(SavedGamesTest, ASlotLinkedOutsideIsDamagedAndNeverWrittenThrough)
{
    dir.write("outside.txt", "not a save\n");
    // The target is an absolute path, because a relative one would be looked up from data/saves,
    // where the link lies.
    fs::create_symlink(dir.path() + "/outside.txt", "data/saves/Save_000.nsv");
    list_saved_games();
    ASSERT_EQ(saved_games.size(), 1u);
    EXPECT_STREQ(saved_games[0].map_title, DAMAGED_SAVE_TITLE);
    messages.clear();
    EXPECT_FALSE(save_game(saved_games[0].path));
    EXPECT_EQ(messages, (std::vector<std::string>{"Could not save the save file!"}));
    // Writing through the link would have replaced this text.
    EXPECT_EQ(dir.read("outside.txt"), "not a save\n");

    // A dangling link takes up its number: New Save creates nothing it names.
    fs::create_symlink(dir.path() + "/made.txt", "data/saves/Save_001.nsv");
    EXPECT_EQ(new_save_path(), "data/saves/Save_002.nsv");
    EXPECT_FALSE(save_game("data/saves/Save_001.nsv"));
    EXPECT_FALSE(fs::exists("made.txt"));
}

// File names pass byte for byte: a Latin-1 name (not UTF-8) lists, loads,
// saves over and erases like any other.
TEST_F(SavedGamesTest, ASaveWithALatin1NameIsUsedByteForByte)
{
    // The escape \xe9 takes in as many hexadecimal digits as follow it. The dot ends it here; a
    // letter from a to f in that place would become part of the number.
    const std::string name = "data/saves/caf\xe9.nsv";
    dir.write(name, DEFAULT_SAVE);
    list_saved_games();
    ASSERT_EQ(saved_games.size(), 1u);
    EXPECT_EQ(std::string(saved_games[0].path), name);
    EXPECT_STRNE(saved_games[0].map_title, DAMAGED_SAVE_TITLE);
    EXPECT_TRUE(load_saved_game(saved_games[0].path));
    EXPECT_TRUE(save_game(saved_games[0].path));

    EraseScreen s;
    s.open();
    // False although Enter was taken: it only opened the question, and nothing is left for act()
    // until Yes is confirmed.
    EXPECT_FALSE(tap(s, KEY_ENTER));
    tap(s, KEY_LEFT);
    ASSERT_TRUE(tap(s, KEY_ENTER));
    s.act();
    EXPECT_EQ(files_in_saves(), std::vector<std::string>{});
}

TEST_F(SavedGamesTest, OverwritingTheSecondSaveAsksFirstAndRewritesOnlyThatFile)
{
    dir.write("data/saves/Save_000.nsv", DEFAULT_SAVE);
    dir.write("data/saves/Save_001.nsv", DEFAULT_SAVE);
    SaveScreen s;
    s.open();
    tap(s, KEY_DOWN);
    EXPECT_FALSE(tap(s, KEY_ENTER));
    ASSERT_TRUE(s.confirm.is_open());
    EXPECT_FALSE(tap(s, KEY_ENTER)) << "No";
    EXPECT_EQ(dir.read("data/saves/Save_001.nsv"), DEFAULT_SAVE);
    // The No before it closed the question, so Enter has to open it again before Right can move to
    // Yes.
    tap(s, KEY_ENTER);
    tap(s, KEY_RIGHT);
    ASSERT_TRUE(tap(s, KEY_ENTER)) << "Yes";
    EXPECT_FALSE(s.act());
    EXPECT_EQ(dir.read("data/saves/Save_000.nsv"), DEFAULT_SAVE);
    EXPECT_NE(dir.read("data/saves/Save_001.nsv").find("\nlevel1.map\n"), std::string::npos);
    EXPECT_EQ(files_in_saves().size(), 2u);
    esc_latch = 0;
    EXPECT_TRUE(tick_with(s, {KEY_ESC}));
    EXPECT_TRUE(s.act()) << "ESC closes the screen";
}

TEST_F(SavedGamesTest, ErasingTheLastEntryMovesTheCursorOntoTheNewLast)
{
    for (int i = 0; i < 6; i++) dir.write("data/saves/Save_00" + std::to_string(i) + ".nsv", DEFAULT_SAVE);
    EraseScreen s;
    s.open();
    for (int i = 0; i < 5; i++) {
        tap(s, KEY_DOWN);
        // Four rows are visible, so the fourth and fifth Down slide the list, and keys are ignored
        // during a slide. Waiting 14 ticks lets it end before the next press. The cursor ends on
        // index 5 with top = 2 and row = 3.
        for (int t = 0; t < 14; t++) tick_with(s, {});
    }
    ASSERT_EQ(s.list.index(), 5);
    ASSERT_EQ(s.list.top, 2);
    EXPECT_FALSE(tap(s, KEY_ENTER));
    ASSERT_TRUE(s.confirm.is_open());
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SOUND_MENU_SELECT), 0) << "Enter here plays nothing";
    tap(s, KEY_LEFT);
    ASSERT_TRUE(tap(s, KEY_ENTER));
    s.act();
    EXPECT_FALSE(exists("data/saves/Save_005.nsv"));
    EXPECT_EQ(s.list.count(), 5);
    // Five entries in four rows leave 5 - 4 = 1 as the furthest top, and the cursor in row 3 then
    // stands on index 4, the new last entry.
    EXPECT_EQ(s.list.top, 1) << "the list scrolled up one row";
    EXPECT_EQ(s.list.index(), 4);

    // Down to the only one: erased, "No Saved Games", and Enter closes.
    for (int i = 0; i < 5; i++) fs::remove("data/saves/Save_00" + std::to_string(i) + ".nsv");
    dir.write("data/saves/Save_007.nsv", DEFAULT_SAVE);
    // The files were changed behind the screen's back, so it is opened again to list the folder
    // anew.
    s.open();
    tap(s, KEY_ENTER);
    tap(s, KEY_LEFT);
    ASSERT_TRUE(tap(s, KEY_ENTER));
    s.act();
    EXPECT_EQ(s.list.count(), 0);
    EXPECT_EQ(s.list.index(), 0);
    EXPECT_TRUE(tap(s, KEY_ENTER));
    EXPECT_TRUE(s.act());
}

// A child process writes with a file size limit: the kernel kills it with
// SIGXFSZ once the limit is reached, in the middle of the write.
template <class Write>
void killed_mid_write(Write write, rlim_t limit)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // An ignored signal would be inherited through fork and the write would merely fail; the
        // default action is what kills the child.
        signal(SIGXFSZ, SIG_DFL);
        struct rlimit cap = {limit, limit};
        setrlimit(RLIMIT_FSIZE, &cap);
        write();
        // Reached only if the write stayed within the limit. _exit ends the child at once, so it
        // neither runs the remaining tests nor flushes output buffers copied from the parent.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Guards the test itself: a write that fitted into the limit would leave a whole file and
    // prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the writer was not killed mid-write";
}

// The same limit in this process with the signal ignored: the write fails
// as on a full disk.
template <class Write>
auto on_a_full_disk(Write write, rlim_t limit)
{
    struct rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    auto old_handler = signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. A process without privileges cannot raise its hard limit
    // again, so lowering that too would leave the cap on the tests that follow.
    struct rlimit cap = {limit, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &cap);
    // Held until limit and signal handler are back, so that the caller's checks run under normal
    // conditions.
    const auto result = write();
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, old_handler);
    return result;
}

TEST_F(SavedGamesTest, ASaveKilledOrFailingMidWriteLeavesTheOldFileWhole)
{
    dir.write("data/saves/Save_000.nsv", DEFAULT_SAVE);
    killed_mid_write([] { save_game("data/saves/Save_000.nsv"); }, 40);
    EXPECT_EQ(dir.read("data/saves/Save_000.nsv"), DEFAULT_SAVE);
    list_saved_games();
    EXPECT_EQ(saved_games.size(), 1u) << "the killed writer's temporary file is not a saved game";

    const bool written = on_a_full_disk([] { return save_game("data/saves/Save_000.nsv"); }, 40);
    EXPECT_FALSE(written);
    // The child had its own copy of the fixture, so this one message comes from the failed write
    // in this process.
    EXPECT_EQ(messages, (std::vector<std::string>{"Could not save the save file!"}));
    EXPECT_EQ(dir.read("data/saves/Save_000.nsv"), DEFAULT_SAVE);
    // This also requires that nothing of the killed child's remains in the folder by now, though
    // that process had no chance to clean up.
    EXPECT_EQ(files_in_saves(), (std::vector<std::string>{"Save_000.nsv"})) << "a failed write leaves no temporary file";
}

TEST_F(SavedGamesTest, SettingsKilledOrFailingMidWriteStayWhole)
{
    dir.write("data/settings.txt", "102\n51\n1");
    // Differs from the 102 in the file, so a write that got through would be noticed. Four bytes
    // hold just "204" and its line end.
    sound_volume = 204;
    killed_mid_write([] { write_settings(SETTINGS_FILE); }, 4);
    EXPECT_EQ(dir.read("data/settings.txt"), "102\n51\n1");
    EXPECT_FALSE(on_a_full_disk([] { return write_settings(SETTINGS_FILE); }, 4));
    EXPECT_EQ(dir.read("data/settings.txt"), "102\n51\n1");
    sound_volume = VOLUME_MAX;
}

} // namespace
