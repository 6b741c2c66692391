// Map pictures and contact sheets, drawn with the game's own drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <allegro.h>

#include "game/core/block_strips.h"
#include "game/core/level_view.h"
#include "game/core/screen_size.h"
#include "game/player/player.h"
#include "level/level.h"
#include "level/map_text.h"
#include "tests/support/test_support.h"
#include "tools/mapshot/map_picture.h"

namespace mox::test {
namespace {

class MapshotTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        load_game_data();
        compute_block_strip_frames();
        prepare_map_pictures();
    }

    // A map with a floor, the start at (start_x, 12), named and chained.
    void write_map(const std::string &file, const std::string &name, const std::string &next, int start_x = 1)
    {
        std::string text = "name: " + name + "\nfile: " + file + "\nnext: " + next + "\nbackground: 1\nstart: " +
                           std::to_string(start_x) + " 12\nexit: 18 12\nsolid:\n";
        for (int y = 0; y < 13; y++) text += "....................\n";
        text += "####################\n####################\n";
        MapFields m;
        std::string error;
        ASSERT_TRUE(map_from_text(text, m, error)) << error;
        dir.write("set/.keep", "");
        ASSERT_TRUE(write_map_file(("set/" + file).c_str(), m));
    }

    ScratchDir dir;
};

struct Picture {
    BITMAP *b = create_bitmap(GAME_SCREEN_W, GAME_SCREEN_H);
    ~Picture() { destroy_bitmap(b); }
};

// Pixels that differ between two pictures, and their bounding box.
struct Difference {
    int count = 0, left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

Difference compare(BITMAP *a, BITMAP *b)
{
    Difference d;
    for (int y = 0; y < a->h; y++)
        for (int x = 0; x < a->w; x++)
            if (getpixel(a, x, y) != getpixel(b, x, y)) {
                d.count++;
                d.left = std::min(d.left, x);
                d.top = std::min(d.top, y);
                d.right = std::max(d.right, x);
                d.bottom = std::max(d.bottom, y);
            }
    return d;
}

TEST_F(MapshotTest, DrawsTheLevelWithMoxStandingAtTheStart)
{
    write_map("a.map", "A", "end", 3);
    Picture shot, level_only;
    std::string error;
    ASSERT_TRUE(draw_map_picture("set/a.map", shot.b, error)) << error;
    draw_level(level_only.b, level);

    // The level as the game draws it, and Mox opaque in his start cell.
    const Difference d = compare(shot.b, level_only.b);
    EXPECT_GT(d.count, 200);
    EXPECT_GE(d.left, 3 * TILE_SIZE);
    EXPECT_LT(d.right, 4 * TILE_SIZE);
    EXPECT_GE(d.top, 12 * TILE_SIZE);
    EXPECT_LT(d.bottom, 13 * TILE_SIZE);
    EXPECT_EQ(player.fading, 0);

    EXPECT_FALSE(draw_map_picture("set/none.map", shot.b, error));
    EXPECT_EQ(error, "cannot open the map: set/none.map");
    EXPECT_FALSE(draw_map_picture("set", shot.b, error));
    EXPECT_EQ(error, "not a map file: set");
}

TEST_F(MapshotTest, AContactSheetShowsTheChainInOrderWithLabelsThatKeepToTheirPictures)
{
    // Five maps, four across: two rows. Names of the longest kind, and file
    // names far wider than a picture.
    const std::string tail = "_with_a_file_name_far_wider_than_its_picture_on_the_sheet.map";
    const std::string files[] = {"one" + tail, "two" + tail, "three" + tail, "four.map", "five.map"};
    for (int i = 0; i < 5; i++)
        write_map(files[i], "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", i < 4 ? files[i + 1] : "end", 1 + i);
    std::string error;
    BITMAP *sheet = draw_contact_sheet("set/", files[0], error);
    ASSERT_NE(sheet, nullptr) << error;
    EXPECT_EQ(sheet->w, 4 * 328 + 8);
    EXPECT_EQ(sheet->h, 2 * (24 + 240 + 8) + 8);
    // The gaps between the columns stay the sheet's colour, labels included.
    const int background = getpixel(sheet, 0, 0);
    for (int column = 1; column < 4; column++)
        for (int x = column * 328; x < column * 328 + 8; x++)
            for (int y = 0; y < sheet->h; y++) ASSERT_EQ(getpixel(sheet, x, y), background) << x << "," << y;
    destroy_bitmap(sheet);

    // A chain that names a missing map, or comes round again, gives no sheet.
    write_map("four.map", "Four", "gone.map");
    EXPECT_EQ(draw_contact_sheet("set/", files[0], error), nullptr);
    EXPECT_EQ(error, "the chain names a map that cannot be opened: set/gone.map");
    write_map("four.map", "Four", files[1]);
    EXPECT_EQ(draw_contact_sheet("set/", files[0], error), nullptr);
    EXPECT_NE(error.find("comes back"), std::string::npos) << error;
}

} // namespace
} // namespace mox::test
