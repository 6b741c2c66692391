// Maps as text: pictures turn into maps and back without losing a value.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "level/current_set.h"
#include "level/level_sets.h"
#include "level/map_file.h"
#include "level/map_text.h"
#include "tests/support/shipped_sets.h"
#include "tests/support/test_support.h"
#include "level/text_reader.h"

namespace {

// Checks the text form of maps in both directions: a written picture is read into a MapFields, odd
// values are written out and read back, and the shipped map files are compared with their text
// sources. Reading goes through map_from_text, which fills the map or returns false with a message
// naming a line; writing goes through map_to_text. The first two tests care about the bottom of a
// layer, so a helper puts MAP_H - 2 blank rows above the two they pass, which then land at y 13
// and 14.
std::string picture(const std::string &bottom_rows)
{
    std::string rows;
    for (int y = 0; y < MAP_H - 2; y++) rows += "....................\n";
    return rows + bottom_rows;
}

TEST(MapText, APictureBecomesAMap)
{
    const std::string text = "name: Test Map\nfile: t.map\nnext: end\nbackground: 0\nscroll: 0 -2\n"
                             "tile: g 42\nteleport: 3 4 -> 16 2\nteleport: 1 1 -> 2 2\nsolid:\n" +
                             picture(".@USD!sdu%=|#9g...X.\n####################\n") +
                             "scenery:\n" + picture("....................\ng..................g\n");
    MapFields m;
    std::string error;
    ASSERT_TRUE(map_from_text(text, m, error)) << error;
    EXPECT_STREQ(m.name, "Test Map");
    EXPECT_EQ(m.start_x, 1);
    EXPECT_EQ(m.start_y, 13);
    EXPECT_EQ(m.exit_x, 18);
    EXPECT_EQ(m.exit_y, 13);
    EXPECT_EQ(m.scroll_vy, -2);
    // The codes follow the characters of row 13 from left to right. The start mark '@' at x 1
    // leaves an empty cell, '#' gives tile 0, '9' gives tile 9, and 'g' gives 42 through the
    // "tile: g 42" line.
    const int expected[] = {CELL_EMPTY, CELL_EMPTY, CELL_UP_BLOCK, CELL_STANDING_BLOCK, CELL_DOWN_BLOCK,
                            CELL_ALL_RESTRICTION, CELL_STANDING_RESTRICTION, CELL_DOWN_RESTRICTION,
                            CELL_UP_RESTRICTION, CELL_CRUMBLING, CELL_HORIZONTAL_TUNNEL, CELL_VERTICAL_TUNNEL,
                            0, 9, 42};
    for (int x = 0; x < 15; x++) EXPECT_EQ(m.solid[x][13], expected[x]) << x;
    EXPECT_EQ(m.solid[7][14], 0);
    EXPECT_EQ(m.scenery[0][14], 42);
    EXPECT_EQ(m.scenery[1][14], CELL_EMPTY);
    ASSERT_EQ(m.teleports.size(), 2u);
    EXPECT_EQ(m.teleports[0].exit_x, 16);
    EXPECT_EQ(m.teleports[1].entrance_x, 1);
}

TEST(MapText, MistakesAreReportedWithTheirLine)
{
    struct Case {
        std::string text, message;
    };
    const std::vector<Case> cases = {
        {"name: x\nsolid:\n" + picture("....\n....\n"), "line 16: a row needs 20 characters"},
        {"solid:\n" + picture("...................?\n....................\n"), "line 15: unknown cell character '?'"},
        {"colour: red\n", "line 1: unknown key \"colour\""},
        {"start: 1\n", "line 1: expected two numbers"},
        {"name: " + std::string(32, 'n') + "\n", "line 1: a map name holds at most 31 characters"},
        {"tile: # 3\n", "line 1: expected \"tile: <character> <tile number>\" with a free character"},
        {"scenery:\n" + picture("U...................\n....................\n"), "line 15: the scenery layer holds only tiles"},
        {"solid:\n...\n", "line 1: a layer needs 15 rows"},
    };
    for (const Case &c : cases) {
        MapFields m;
        std::string error;
        EXPECT_FALSE(map_from_text(c.text, m, error));
        EXPECT_EQ(error, c.message);
    }
}

TEST(MapText, EveryMapSurvivesTheTripThroughText)
{
    MapFields m;
    m.clear_cells();
    copy_text(m.name, sizeof m.name, " spaced name ");
    copy_text(m.file_name, sizeof m.file_name, "odd.map");
    copy_text(m.next_map, sizeof m.next_map, "end");
    // Both values lie off the 20 by 15 map, where no mark in a picture can stand for them, so the
    // text has to carry them some other way.
    m.start_x = 30, m.exit_y = -4;
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) {
            // The values run from -20 to 19 and repeat over the 300 cells, so each of the 40 turns
            // up at least seven times.
            m.solid[x][y] = (x * MAP_H + y) % 40 - 20;  // special codes, tiles and codes below the special range
            m.scenery[x][y] = (x + y) % 4 ? CELL_EMPTY : 100 + x;
        }
    // INT_MIN has no positive counterpart, so code that split off the sign and negated the rest
    // would lose it.
    m.solid[3][3] = INT_MIN;
    m.teleports = {{0, 0, 19, 14}, {-1, 20, 5, 5}};
    MapFields back;
    std::string error;
    ASSERT_TRUE(map_from_text(map_to_text(m), back, error)) << error;
    EXPECT_STREQ(back.name, m.name);
    EXPECT_EQ(back.start_x, 30);
    EXPECT_EQ(back.exit_y, -4);
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) {
            ASSERT_EQ(back.solid[x][y], m.solid[x][y]);
            ASSERT_EQ(back.scenery[x][y], m.scenery[x][y]);
        }
    ASSERT_EQ(back.teleports.size(), 2u);
    EXPECT_EQ(back.teleports[1].entrance_y, 20);
}

// Every shipped map of each shipped chain, and the credits level, is made
// from its text picture, so the pictures stay the truth. A level's picture
// opens with the one idea the level teaches, and no two levels of all the
// sets share one.
TEST(MapText, ShippedMapsMatchTheirPictures)
{
    mox::test::ScratchDir dir;
    std::set<std::string> ideas;
    // Taken by value, because credits.map may be added to the list below.
    for (mox::test::ShippedChain chain : mox::test::shipped_chains()) {
        ASSERT_TRUE(chain.complete) << chain.name;
        // Counted before the credits are added: they must match their picture but need not open
        // with an idea.
        const size_t levels = chain.maps.size();
        if (chain.original) chain.maps.push_back("credits.map");
        for (size_t i = 0; i < chain.maps.size(); i++) {
            const std::string name = chain.maps[i].substr(0, chain.maps[i].size() - 4);
            MapFields from_map, from_text;
            from_map.clear_cells();
            ASSERT_EQ(read_map_file((chain.dir + chain.maps[i]).c_str(), from_map), MapReadResult::complete)
                << chain.dir << chain.maps[i];
            const std::string text = dir.read(chain.src + name + ".txt");
            std::string error;
            ASSERT_TRUE(map_from_text(text, from_text, error)) << chain.src << name << ": " << error;
            // Both maps are written out by the same function, so notes and layout in the picture
            // file make no difference.
            EXPECT_EQ(map_to_text(from_map), map_to_text(from_text)) << chain.src << name;
            if (i < levels) {
                const std::string idea = text.substr(0, text.find('\n'));
                EXPECT_TRUE(idea.size() > 2 && idea[0] == ';') << chain.src << name << " does not open with its idea";
                // The set outlives the loop over the chains, so an idea repeated in another set is
                // caught too.
                EXPECT_TRUE(ideas.insert(idea).second) << chain.src << name << " repeats an idea: " << idea;
            }
        }
    }
}

} // namespace
