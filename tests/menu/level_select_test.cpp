// Where play starts: the start-level entries walked along a chain, the
// start-level window, the Load Game screen that leads to it, and the level
// set screen.
#include <algorithm>
#include <allegro.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/core/banner.h"
#include "game/core/game_state.h"
#include "game/menu/level_set_screen.h"
#include "game/menu/save_screens.h"
#include "game/menu/start_level.h"
#include "game/player/player.h"
#include "level/current_set.h"
#include "level/data_index.h"
#include "level/level.h"
#include "level/level_sets.h"
#include "level/text_reader.h"
#include "tests/menu/menu_fixture.h"

namespace {

// Drives the menu screens that decide where play starts, against a chain of six small maps written
// afresh for each test. Keys are fed in tick by tick: tap returns true once a screen is done, and
// act then carries out the choice, which for the Load Game screen includes running the start-level
// window. The results are read from the program's globals, such as level_dir, first_map, level and
// game_in_progress. Tests therefore put these into a known, different state first, so that a value
// left over cannot pass for a result.
constexpr const char *SET_DIR = "data/levels/chain/";

class LevelSelectTest : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        // m1 -> m2 -> ... -> m6 -> end
        for (int i = 1; i <= 6; i++) write_map(i, i < 6 ? "m" + std::to_string(i + 1) + ".map" : "end");
        use_chain();
    }
    void TearDown() override
    {
        level_sets.clear();
        MenuTest::TearDown();
    }
    // The title "Level 3" differs from the file name "m3.map", so tests can tell which of the two
    // a list shows. next is the file name of the following map, or "end" after the last.
    void write_map(int i, const std::string &next)
    {
        const std::string name = "m" + std::to_string(i) + ".map";
        dir.write(SET_DIR + name, map_text("Level " + std::to_string(i), name, next));
    }
    // Sets just the folder and the first map. The set's name and file, and the loaded level, stay
    // as they were.
    static void use_chain()
    {
        copy_text(level_dir, sizeof level_dir, SET_DIR);
        copy_text(first_map, sizeof first_map, "m1.map");
    }
    static std::vector<std::string> titles()
    {
        std::vector<std::string> t;
        for (const StartLevel &s : start_levels) t.push_back(s.title);
        return t;
    }
};

TEST_F(LevelSelectTest, TheEntriesRunFromTheSavedMapBackToTheFirstOrTheSetIsMissing)
{
    // The walk starts at the first map and ends at the map that leads to stop, which is the map
    // after the saved one. With stop "m6.map" it goes through m1 to m5, and the list shows them
    // newest first. If stop is not reached, because a map is gone, the chain loops (m4 back to m2)
    // or it ends too early, the list is empty and the set counts as missing; the levels passed on
    // the way are not offered.
    struct Case {
        const char *what;
        int map, next;  // rewrite map number `map` to lead to m<next> (0: leave the chain as it is)
        int missing;    // remove this map (0: none)
        const char *stop;
        std::vector<std::string> titles;
        bool set_missing;
    } cases[] = {
        {"saved on the first map", 0, 0, 0, "m2.map", {"Level 1"}, false},
        {"saved on the fifth map", 0, 0, 0, "m6.map", {"Level 5", "Level 4", "Level 3", "Level 2", "Level 1"}, false},
        {"saved on the last map", 0, 0, 0, "end", {"Level 6", "Level 5", "Level 4", "Level 3", "Level 2", "Level 1"},
         false},
        {"a map before the saved one is gone", 0, 0, 3, "m6.map", {}, true},
        {"the chain loops before the saved map", 4, 2, 0, "m6.map", {}, true},
        {"the chain ends before the saved map", 0, 0, 0, "elsewhere.map", {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Writes the whole chain again, since the case before may have removed a map or bent a
        // link.
        for (int i = 1; i <= 6; i++) write_map(i, i < 6 ? "m" + std::to_string(i + 1) + ".map" : "end");
        if (c.map) write_map(c.map, "m" + std::to_string(c.next) + ".map");
        if (c.missing) std::remove((std::string(SET_DIR) + "m" + std::to_string(c.missing) + ".map").c_str());
        build_start_levels(c.stop);
        EXPECT_EQ(titles(), c.titles);
        EXPECT_EQ(start_set_missing != 0, c.set_missing);
    }
    // After a broken chain, an intact one lists its levels again.
    write_map(3, "m4.map");
    build_start_levels("m3.map");
    EXPECT_EQ(titles(), (std::vector<std::string>{"Level 2", "Level 1"}));
    EXPECT_EQ(start_set_missing, 0);
}

TEST_F(LevelSelectTest, TheWindowLoadsTheChosenLevelOrReportsTheMissingSet)
{
    // Gives five entries, Level 5 down to Level 1, so four steps down reach the first map.
    build_start_levels("m6.map");
    StartLevelWindow w;
    w.open();
    for (int i = 0; i < 4; i++) tap(w, KEY_DOWN);
    for (int t = 0; t < 14; t++) tick_with(w, {});
    confirm_latch = 0;
    ASSERT_TRUE(tap(w, KEY_ENTER));
    EXPECT_EQ(w.result(), StartLevelResult::chosen);
    EXPECT_STREQ(level.file_name, "m1.map") << "the last entry restarts the set at its first map";

    // Without m2.map the walk to m6.map breaks off after m1. The window still opens, and the
    // missing set is reported on Enter.
    std::remove((std::string(SET_DIR) + "m2.map").c_str());
    build_start_levels("m6.map");
    w.open();
    confirm_latch = 0;
    ASSERT_TRUE(tap(w, KEY_ENTER));
    EXPECT_EQ(w.result(), StartLevelResult::set_missing);

    esc_latch = 0;
    w.open();
    // The chain is still broken here, yet leaving with ESC counts as cancelled, not as a missing
    // set.
    ASSERT_TRUE(tick_with(w, {KEY_ESC}));
    EXPECT_EQ(w.result(), StartLevelResult::cancelled);
}

TEST_F(LevelSelectTest, LoadingASavedGameOffersItsLevelsAndStartsTheChosenOne)
{
    // The first lines are the set's folder, the saved map, the set's name, its first map and its
    // set file. As m5 is the saved map, the window lists Level 5 down to Level 1.
    dir.write("data/saves/Save_000.nsv", std::string(SET_DIR) + "\nm5.map\nChain\nm1.map\nchain.nls\n"
                                                                  "84\n85\n82\n83\n75\n18\n13\n19\n");
    // Starts from the default set, so that the chain's folder and name found below must come from
    // the saved game.
    make_default_set_current(true);
    level.load("level1.map");
    LoadScreen s;
    s.open();
    ASSERT_TRUE(tap(s, KEY_ENTER));
    // In the start-level window: Enter let go, Down twice, Enter: level 3.
    script_keys({{}, {KEY_DOWN}, {}, {KEY_DOWN}, {}, {KEY_ENTER}});
    // The return value says whether to leave the Load Game screen, and loaded() whether a game was
    // started. The two differ further down: with a missing set the screen is left, but nothing is
    // loaded.
    EXPECT_TRUE(s.act());
    EXPECT_TRUE(s.loaded());
    EXPECT_STREQ(level.file_name, "m3.map");
    EXPECT_STREQ(level_dir, SET_DIR);
    EXPECT_STREQ(level_set_name, "Chain");
    EXPECT_NE(banner.active, 0);
    EXPECT_NE(player.fading_in, 0) << "Mox appears";

    // ESC in the window goes back to the list, with the saved game read.
    make_default_set_current(true);
    s.open();
    confirm_latch = 0;
    ASSERT_TRUE(tap(s, KEY_ENTER));
    script_keys({{KEY_ESC}});
    // The saved game has been read by the time the window opens, so backing out leaves its set
    // current and its map m5 loaded, although the default set was made current just before.
    EXPECT_FALSE(s.act());
    EXPECT_STREQ(level_dir, SET_DIR);
    EXPECT_STREQ(level.file_name, "m5.map");

    // A chain that lost a map: "Set Does Not Exist", then the default set.
    std::remove((std::string(SET_DIR) + "m2.map").c_str());
    game_in_progress = -1;
    confirm_latch = 0;
    esc_latch = -1;
    // The screen was not left after ESC, so the same list takes this Enter without being opened
    // again.
    ASSERT_TRUE(tap(s, KEY_ENTER));
    script_keys({{}, {KEY_ENTER}});
    EXPECT_TRUE(s.act());
    EXPECT_FALSE(s.loaded());
    EXPECT_STREQ(level_dir, DEFAULT_LEVEL_DIR);
    EXPECT_STREQ(first_map, DEFAULT_FIRST_MAP);
    EXPECT_STREQ(level_set_name, DEFAULT_LEVEL_SET_NAME);
    EXPECT_EQ(game_in_progress, 0);
}

TEST_F(LevelSelectTest, WithNoSavedGamesEnterLeavesTheLoadScreenSilently)
{
    LoadScreen s;
    s.open();
    ASSERT_TRUE(tap(s, KEY_ENTER));
    EXPECT_TRUE(s.act());
    EXPECT_FALSE(s.loaded());
    // The silence is checked through the sounds the fixture collects: leaving an empty list must
    // not sound like a choice.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SOUND_MENU_SELECT), 0);
}

TEST_F(LevelSelectTest, ChoosingALevelSetMakesItCurrentAndOriginalLevelsRestoresTheDefault)
{
    // A set file names the first map and then the set's title. The second set lies one folder
    // deeper, so the search has to go below the folders directly under data/levels.
    dir.write("data/levels/chain/chain.nls", "m1.map\nChain\n");
    dir.write("data/levels/other/two/two.nls", "t1.map\nSecond\n");
    dir.write("data/levels/other/two/t1.map", map_text("Two One", "t1.map", "end"));
    build_level_set_list();
    // Looked up by name, so the test does not depend on the order in which sets are found.
    int chain = -1;
    for (size_t i = 0; i < level_sets.size(); i++)
        if (std::string(level_sets[i].name) == "Chain") chain = static_cast<int>(i);
    ASSERT_GE(chain, 0);
    ASSERT_GE(level_sets.size(), 2u);

    make_default_set_current(true);
    game_in_progress = -1;
    LevelSetScreen s;
    s.open();
    for (int i = 0; i < chain; i++) tap(s, KEY_DOWN);
    EXPECT_FALSE(tap(s, KEY_ENTER));
    ASSERT_TRUE(s.confirm.is_open()) << "the game in progress would be lost: asked first";
    // The question opens on No, so one step left is needed to reach Yes before Enter.
    tap(s, KEY_LEFT);
    ASSERT_TRUE(tap(s, KEY_ENTER));
    EXPECT_TRUE(s.act());
    EXPECT_STREQ(level_dir, SET_DIR);
    EXPECT_STREQ(first_map, "m1.map");
    EXPECT_STREQ(level_set_file, "chain.nls");
    EXPECT_STREQ(level_set_name, "Chain");
    EXPECT_STREQ(level.file_name, "m1.map") << "its first map is loaded at once";
    EXPECT_EQ(game_in_progress, 0);

    // The entry after the sets, "Original Levels": the default set,
    // first_map left alone.
    game_in_progress = -1;
    confirm_latch = 0;
    s.open();
    // One step down for each set goes past the last of them, to the entry after the sets.
    for (size_t i = 0; i < level_sets.size(); i++) {
        tap(s, KEY_DOWN);
        for (int t = 0; t < 14; t++) tick_with(s, {});
    }
    tap(s, KEY_ENTER);
    tap(s, KEY_LEFT);
    ASSERT_TRUE(tap(s, KEY_ENTER));
    EXPECT_TRUE(s.act());
    EXPECT_STREQ(level_dir, DEFAULT_LEVEL_DIR);
    EXPECT_STREQ(level_set_file, DEFAULT_LEVEL_SET_FILE);
    EXPECT_STREQ(level_set_name, DEFAULT_LEVEL_SET_NAME);
    EXPECT_STREQ(first_map, "m1.map");
    EXPECT_EQ(game_in_progress, 0);

    // ESC, on the key alone, changes nothing.
    use_chain();
    s.open();
    EXPECT_TRUE(tick_with(s, {KEY_ESC}));
    EXPECT_TRUE(s.act());
    EXPECT_STREQ(level_dir, SET_DIR);
}

// Choosing a set ends the game in progress, so it asks first (also for the
// set in use); a set whose first map is gone is refused with a message.
TEST_F(LevelSelectTest, ASetChoiceAsksWhileAGameIsInProgressAndASetWithoutItsFirstMapIsRefused)
{
    dir.write("data/levels/chain/chain.nls", "m1.map\nChain\n");
    dir.write("data/levels/gone/gone.nls", "lost.map\nGone\n");
    build_level_set_list();
    auto index_of = [](const char *name) {
        for (size_t i = 0; i < level_sets.size(); i++)
            if (std::string(level_sets[i].name) == name) return static_cast<int>(i);
        return -1;
    };
    ASSERT_GE(index_of("Chain"), 0);
    ASSERT_GE(index_of("Gone"), 0);

    make_set_current(level_sets[index_of("Chain")]);
    // Loads a map other than the set's first, so that a restart of the set would show in the file
    // name.
    level.load("m3.map");
    game_in_progress = -1;
    LevelSetScreen s;
    s.open();
    while (s.list.index() != index_of("Chain")) tap(s, KEY_DOWN);
    EXPECT_FALSE(tap(s, KEY_ENTER));
    ASSERT_TRUE(s.confirm.is_open());
    EXPECT_FALSE(s.confirm.choice_is_yes());
    // Enter on No closes the question but not the screen: tap returns false, and the game and its
    // map stay as they were.
    EXPECT_FALSE(tap(s, KEY_ENTER)) << "No";
    EXPECT_FALSE(s.confirm.is_open());
    EXPECT_EQ(game_in_progress, -1);
    EXPECT_STREQ(level.file_name, "m3.map") << "the game in progress goes on";

    // With no game in progress there is no question, so Enter ends the screen at once and the
    // refusal comes from act.
    game_in_progress = 0;
    s.open();
    while (s.list.index() != index_of("Gone")) tap(s, KEY_DOWN);
    ASSERT_TRUE(tap(s, KEY_ENTER));
    // Emptied here so that the comparison below sees just the messages act shows.
    messages.clear();
    EXPECT_FALSE(s.act()) << "refused: the screen stays open";
    EXPECT_EQ(messages, (std::vector<std::string>{"Could Not load map!\ndata/levels/gone/lost.map"}));
    // The refusal must leave nothing half changed: the set's name, its folder and the loaded map
    // are still those from before.
    EXPECT_STREQ(level_set_name, "Chain");
    EXPECT_STREQ(level_dir, SET_DIR);
    EXPECT_STREQ(level.file_name, "m3.map");
}

// A chain whose first map is the saved map's next map walks no map at all:
// the window still offers the saved map.
TEST_F(LevelSelectTest, AWalkThatListsNothingOffersTheSavedMap)
{
    // The second argument is the saved map, offered when the walk lists nothing. Here the first
    // map is already the stop, so the walk ends before it lists a level.
    build_start_levels("m1.map", "m6.map");
    ASSERT_EQ(titles(), (std::vector<std::string>{"Level 6"}));
    EXPECT_STREQ(start_levels[0].map_file, "m6.map");
    EXPECT_EQ(start_set_missing, 0);
    // Here the walk lists m2 and m1 itself, so the saved map is not added a second time.
    build_start_levels("m3.map", "m2.map");
    EXPECT_EQ(titles(), (std::vector<std::string>{"Level 2", "Level 1"})) << "a walk that lists levels is kept";
}

TEST_F(LevelSelectTest, WithNoLevelSetsOriginalLevelsClosesTheScreenAndChangesNothing)
{
    level_sets.clear();
    game_in_progress = -1;
    LevelSetScreen s;
    s.open();
    tap(s, KEY_DOWN);
    // No question is asked, even though a game is in progress, because nothing would be changed.
    // The step down before it has nowhere to go, as "Original Levels" is the one entry.
    ASSERT_TRUE(tap(s, KEY_ENTER));
    EXPECT_STREQ(level_dir, SET_DIR);
    EXPECT_EQ(game_in_progress, -1);
}

} // namespace
