// The built datafiles, loaded exactly as the programs load them (16 bpp, no
// password): every object the code addresses has its kind and size, strips
// are whole 32-pixel frames, masked pictures use the mask colour where they
// must and opaque ones never, and the object counts make the editor's
// counting rules offer exactly the intended tiles and backgrounds.
#include <gtest/gtest.h>

#include <allegro.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "level/data_index.h"
#include "tests/support/test_support.h"

namespace {

// Loaded once per test program, unloaded at exit.
DATAFILE *datafile(const std::string &name)
{
    static std::map<std::string, DATAFILE *> loaded;
    auto it = loaded.find(name);
    if (it != loaded.end()) return it->second;
    packfile_password(nullptr);
    DATAFILE *d = load_datafile(mox::test::repo_path("data/" + name).c_str());
    loaded[name] = d;
    return d;
}

int count_objects(DATAFILE *d)
{
    int n = 0;
    while (d[n].type != DAT_END) n++;
    return n;
}

BITMAP *bitmap(const std::string &file, int index)
{
    DATAFILE *d = datafile(file);
    if (!d || index >= count_objects(d) || d[index].type != DAT_BITMAP) return nullptr;
    return static_cast<BITMAP *>(d[index].dat);
}

// Share of pixels in the rectangle that are the mask colour (0..1).
double masked_share(BITMAP *b, int x0, int y0, int x1, int y1)
{
    const int mask = bitmap_mask_color(b);
    int n = 0, m = 0;
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++, n++)
            if (getpixel(b, x, y) == mask) m++;
    return n ? double(m) / n : 0.0;
}

double masked_share(BITMAP *b) { return masked_share(b, 0, 0, b->w - 1, b->h - 1); }

enum Look { ANY, MASKED, OPAQUE };

struct Pic {
    const char *file;
    int index;
    int w, h;        // exact size; 0 = see max_w / max_h
    int max_w, max_h;
    Look look;
    const char *what;
};

// Every fixed-size picture the code draws, and whether it must show the
// mask (drawn with masked calls over something) or never may (blitted).
const std::vector<Pic> &pictures()
{
    static const std::vector<Pic> pics = {
        {"d_build_tiles.dat", BUILD_CRUMBLING, 32, 32, 0, 0, ANY, "crumbling block"},
        {"d_build_tiles.dat", BUILD_DOWN_BLOCK, 32, 32, 0, 0, ANY, "down block"},
        {"d_build_tiles.dat", BUILD_ALL_RESTRICTION, 32, 32, 0, 0, OPAQUE, "all restriction (opaque preview)"},
        {"d_build_tiles.dat", BUILD_STANDING_BLOCK, 32, 32, 0, 0, OPAQUE, "standing block (wipe picture)"},
        {"d_build_tiles.dat", BUILD_UP_BLOCK, 32, 32, 0, 0, OPAQUE, "up block (wipe picture)"},
        {"d_build_tiles.dat", BUILD_DOWN_RESTRICTION, 32, 32, 0, 0, OPAQUE, "down restriction"},
        {"d_build_tiles.dat", BUILD_STANDING_RESTRICTION, 32, 32, 0, 0, OPAQUE, "standing restriction"},
        {"d_build_tiles.dat", BUILD_UP_RESTRICTION, 32, 32, 0, 0, OPAQUE, "up restriction"},
        {"d_build_tiles.dat", BUILD_HORIZONTAL_TUNNEL, 32, 32, 0, 0, MASKED, "horizontal tunnel"},
        {"d_build_tiles.dat", BUILD_VERTICAL_TUNNEL, 32, 32, 0, 0, MASKED, "vertical tunnel"},

        {"d_system.dat", SYS_TICKER_STRIP, 640, 10, 0, 0, OPAQUE, "ticker strip"},
        {"d_system.dat", SYS_BUTTON, 0, 0, 150, 50, ANY, "button"},
        {"d_system.dat", SYS_BUTTON_SELECTED, 0, 0, 150, 50, ANY, "selected button"},
        {"d_system.dat", SYS_MENU_CURSOR, 0, 0, 32, 32, MASKED, "menu cursor"},
        {"d_system.dat", SYS_ENDING_PICTURE, 640, 480, 0, 0, OPAQUE, "ending picture"},
        {"d_system.dat", SYS_VOLUME_PIP, 0, 0, 32, 32, MASKED, "volume pip"},
        {"d_system.dat", SYS_STATS_OVERLAY, 640, 480, 0, 0, MASKED, "stats overlay"},
        {"d_system.dat", SYS_STORY_DREAM_WORLD, 640, 480, 0, 0, OPAQUE, "story picture 1"},
        {"d_system.dat", SYS_STORY_MOX, 640, 480, 0, 0, OPAQUE, "story picture 2"},
        {"d_system.dat", SYS_STORY_TRAPPED, 640, 480, 0, 0, OPAQUE, "story picture 3"},
        {"d_system.dat", SYS_KEYS_ENTRIES, 0, 288, 540, 0, MASKED, "key configuration entries"},
        {"d_system.dat", SYS_KEYS_HEADING, 0, 0, 640, 80, MASKED, "Configure Keys heading"},
        {"d_system.dat", SYS_LIST_OVERLAY, 640, 480, 0, 0, MASKED, "list overlay"},
        {"d_system.dat", SYS_LOGO, 640, 480, 0, 0, OPAQUE, "logo"},
        {"d_system.dat", SYS_FRAME_BOTTOM, 0, 0, 64, 64, OPAQUE, "frame bottom edge"},
        {"d_system.dat", SYS_FRAME_LEFT, 0, 0, 64, 64, OPAQUE, "frame left edge"},
        {"d_system.dat", SYS_FRAME_RIGHT, 0, 0, 64, 64, OPAQUE, "frame right edge"},
        {"d_system.dat", SYS_FRAME_TOP, 0, 0, 64, 64, OPAQUE, "frame top edge"},
        {"d_system.dat", SYS_ARROW_DOWN, 0, 0, 37, 20, MASKED, "continue arrow"},
        {"d_system.dat", SYS_TEXT_BOX_BACK, 530, 146, 0, 0, ANY, "text box background"},
        {"d_system.dat", SYS_TEXT_BOX_FRAME, 530, 146, 0, 0, MASKED, "text box frame"},
        {"d_system.dat", SYS_MODE_FULLSCREEN, 0, 0, 508, 32, MASKED, "Fullscreen"},
        {"d_system.dat", SYS_OPTIONS_ENTRIES, 0, 7 * 32, 348, 0, MASKED, "options entries"},
        {"d_system.dat", SYS_MODE_WINDOWED, 0, 0, 508, 32, MASKED, "Windowed"},
        {"d_system.dat", SYS_OPTIONS_HEADING, 0, 0, 640, 80, MASKED, "Options heading"},
        {"d_system.dat", SYS_LIST_FRAME, 0, 0, 640, 80, ANY, "list frame"},
        {"d_system.dat", SYS_LIST_FRAME_SELECTED, 0, 0, 640, 80, ANY, "highlighted list frame"},
        {"d_system.dat", SYS_MENU_ENTRIES, 0, 5 * 32, 540, 0, MASKED, "main menu entries"},
        {"d_system.dat", SYS_MENU_ENTRIES_IN_GAME, 0, 6 * 32, 540, 0, MASKED, "in-game main menu entries"},
        {"d_system.dat", SYS_TITLE_ART, 0, 0, 630, 100, MASKED, "title art"},
        {"d_system.dat", SYS_TITLE_LOGOTYPE, 0, 0, 630, 90, MASKED, "title logotype"},
        {"d_system.dat", SYS_TUTORIAL_ENTRIES, 0, 5 * 32, 540, 0, MASKED, "tutorial entries"},
        {"d_system.dat", SYS_TUTORIAL_HEADING, 0, 0, 640, 80, MASKED, "Tutorials heading"},

        {"d_data.dat", ED_BACKDROP, 800, 600, 0, 0, OPAQUE, "editor backdrop"},
        {"d_data.dat", ED_ERASER, 32, 32, 0, 0, OPAQUE, "eraser (opaque preview)"},
        {"d_data.dat", ED_ERASER_HOVER, 32, 32, 0, 0, ANY, "eraser hover"},
        {"d_data.dat", ED_MINUS, 32, 16, 0, 0, ANY, "minus"},
        {"d_data.dat", ED_MINUS_HOVER, 32, 16, 0, 0, ANY, "minus hover"},
        {"d_data.dat", ED_LEFT_ARROW, 32, 32, 0, 0, ANY, "left arrow"},
        {"d_data.dat", ED_LEFT_ARROW_HOVER, 32, 32, 0, 0, ANY, "left arrow hover"},
        {"d_data.dat", ED_END, 0, 0, 65, 32, ANY, "end"},
        {"d_data.dat", ED_END_HOVER, 0, 0, 65, 32, ANY, "end hover"},
        {"d_data.dat", ED_LAYER, 0, 0, 65, 32, ANY, "layer"},
        {"d_data.dat", ED_LAYER_HOVER, 0, 0, 65, 32, ANY, "layer hover"},
        {"d_data.dat", ED_COMPILE, 64, 32, 0, 0, ANY, "compile"},
        {"d_data.dat", ED_COMPILE_HOVER, 64, 32, 0, 0, ANY, "compile hover"},
        {"d_data.dat", ED_LOAD, 64, 32, 0, 0, ANY, "load"},
        {"d_data.dat", ED_LOAD_HOVER, 64, 32, 0, 0, ANY, "load hover"},
        {"d_data.dat", ED_NAME, 64, 32, 0, 0, ANY, "name"},
        {"d_data.dat", ED_NAME_HOVER, 64, 32, 0, 0, ANY, "name hover"},
        {"d_data.dat", ED_NEXT, 64, 32, 0, 0, ANY, "next"},
        {"d_data.dat", ED_NEXT_HOVER, 64, 32, 0, 0, ANY, "next hover"},
        {"d_data.dat", ED_PLUS, 32, 16, 0, 0, ANY, "plus"},
        {"d_data.dat", ED_PLUS_HOVER, 32, 16, 0, 0, ANY, "plus hover"},
        {"d_data.dat", ED_RIGHT_ARROW, 32, 32, 0, 0, ANY, "right arrow"},
        {"d_data.dat", ED_RIGHT_ARROW_HOVER, 32, 32, 0, 0, ANY, "right arrow hover"},
        {"d_data.dat", ED_SAVE, 64, 32, 0, 0, ANY, "save"},
        {"d_data.dat", ED_SAVE_HOVER, 64, 32, 0, 0, ANY, "save hover"},
        {"d_data.dat", ED_START_MARKER, 32, 32, 0, 0, OPAQUE, "start marker"},
        {"d_data.dat", ED_TELEPORT_MARKER, 32, 32, 0, 0, MASKED, "teleport marker"},
        {"d_data.dat", ED_EXIT_MARKER, 32, 32, 0, 0, OPAQUE, "exit marker"},
    };
    return pics;
}

struct Strip {
    int index;
    int min_frames, max_frames;
    const char *what;
};

const std::vector<Strip> &strips()
{
    // Destroy and crumble strips stay short (lesson steps wait for them);
    // the Up Block's build plays while Mox rises 32 px in 16 ticks: 8 frames.
    static const std::vector<Strip> s = {
        {BUILD_CRUMBLING_VANISH, 2, 6, "crumbling vanish"},
        {BUILD_DOWN_BUILT, 2, 16, "down block built"},
        {BUILD_DOWN_DESTROYED, 2, 6, "down block destroyed"},
        {BUILD_STANDING_BUILT, 2, 16, "standing block built"},
        {BUILD_STANDING_DESTROYED, 2, 6, "standing block destroyed"},
        {BUILD_UP_BUILT, 8, 8, "up block built"},
        {BUILD_UP_DESTROYED, 2, 6, "up block destroyed"},
        {BUILD_EXIT_STRIP, 6, 16, "exit door"},
        {BUILD_TELEPORT_STRIP, 2, 16, "teleport"},
    };
    return s;
}

TEST(Catalogue, EveryDatafileLoadsWithoutPasswordAndHoldsItsCount)
{
    struct Count {
        const char *file;
        int objects;
    };
    const std::vector<Count> counts = {
        {"d_player.dat", PLAYER_OBJECT_COUNT}, {"d_build_tiles.dat", BUILD_OBJECT_COUNT},
        {"d_sounds.dat", SOUND_OBJECT_COUNT},  {"d_system.dat", SYS_OBJECT_COUNT},
        {"d_portraits.dat", PORTRAIT_OBJECT_COUNT}, {"d_data.dat", ED_OBJECT_COUNT},
    };
    for (const Count &c : counts) {
        DATAFILE *d = datafile(c.file);
        ASSERT_NE(d, nullptr) << c.file;
        // Counting up to DAT_END gives the objects only: no GrabberInfo tail.
        EXPECT_EQ(count_objects(d), c.objects) << c.file;
    }
}

TEST(Catalogue, TilesOfferAFullPalettePageAndEndWithAnUnofferedPlaceholder)
{
    DATAFILE *d = datafile("d_tiles.dat");
    ASSERT_NE(d, nullptr);
    const int n = count_objects(d);
    // The editor offers objects 0..n-2: at least one full page of 60.
    EXPECT_GE(n - 1, 60);
    for (int i = 0; i < n; i++) {
        ASSERT_EQ(d[i].type, DAT_BITMAP) << "tile " << i;
        BITMAP *b = static_cast<BITMAP *>(d[i].dat);
        EXPECT_EQ(b->w, 32) << "tile " << i;
        EXPECT_EQ(b->h, 32) << "tile " << i;
    }
    // Tile 0, the editor's default, is a solid ground block: not see-through.
    EXPECT_LT(masked_share(static_cast<BITMAP *>(d[TILE_DEFAULT].dat)), 0.05);
    // Some tiles are decorations cut out with the mask for the scenery layer.
    int cut_out = 0;
    for (int i = 0; i < n - 1; i++)
        if (masked_share(static_cast<BITMAP *>(d[i].dat)) > 0.3) cut_out++;
    EXPECT_GE(cut_out, 5);
}

TEST(Catalogue, BackgroundsAreFullScreenBetweenTwoPlaceholdersAndWrapSeamlessly)
{
    DATAFILE *d = datafile("d_backgrounds.dat");
    ASSERT_NE(d, nullptr);
    const int n = count_objects(d);
    // The editor offers 1..n-2: at least six real backgrounds.
    EXPECT_GE(n - 2, 6);
    for (int i = 0; i < n; i++) {
        ASSERT_EQ(d[i].type, DAT_BITMAP) << "background " << i;
        BITMAP *b = static_cast<BITMAP *>(d[i].dat);
        ASSERT_EQ(b->w, 640) << "background " << i;
        ASSERT_EQ(b->h, 480) << "background " << i;
    }
    auto diff = [](BITMAP *b, int x0, int y0, int x1, int y1) {
        int c0 = getpixel(b, x0, y0), c1 = getpixel(b, x1, y1);
        return std::abs(getr(c0) - getr(c1)) + std::abs(getg(c0) - getg(c1)) + std::abs(getb(c0) - getb(c1));
    };
    for (int i = 1; i <= n - 2; i++) {
        BITMAP *b = static_cast<BITMAP *>(d[i].dat);
        EXPECT_EQ(masked_share(b), 0.0) << "background " << i << " is blitted opaque";
        // Across the wrap seam the picture changes no more than between
        // the most different neighbouring columns (rows) inside it.
        auto column_step = [&](int x0, int x1) {
            double sum = 0;
            for (int y = 0; y < 480; y++) sum += diff(b, x0, y, x1, y);
            return sum / 480;
        };
        auto row_step = [&](int y0, int y1) {
            double sum = 0;
            for (int x = 0; x < 640; x++) sum += diff(b, x, y0, x, y1);
            return sum / 640;
        };
        double inner_x = 0, inner_y = 0;
        for (int x = 0; x + 1 < 640; x++) inner_x = std::max(inner_x, column_step(x, x + 1));
        for (int y = 0; y + 1 < 480; y++) inner_y = std::max(inner_y, row_step(y, y + 1));
        EXPECT_LE(column_step(639, 0), inner_x + 2) << "background " << i << " left/right seam";
        EXPECT_LE(row_step(479, 0), inner_y + 2) << "background " << i << " top/bottom seam";
    }
    // Black "Version" text sits at y 460..468 on the title backdrop: light
    // enough there to read it, at the contrast asked of body text (4.5:1).
    auto linear = [](int v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    BITMAP *title = static_cast<BITMAP *>(d[BACKGROUND_TITLE].dat);
    for (int x = 0; x < 640; x++)
        for (int y = 460; y <= 468; y++) {
            const int c = getpixel(title, x, y);
            const double lum = 0.2126 * linear(getr(c)) + 0.7152 * linear(getg(c)) + 0.0722 * linear(getb(c));
            ASSERT_GE((lum + 0.05) / 0.05, 4.5) << "(" << x << "," << y << ")";
        }
}

double luma(int c) { return (getr(c) * 3 + getg(c) * 6 + getb(c)) / 10.0; }

// The title backdrop's foot, from y 440, holds the light band its black
// version text needs; every other row of every background is background.
bool in_version_band(int background, int y) { return background == BACKGROUND_TITLE && y >= 440; }

// Behind play nothing may be taken for something Mox can touch: a pit in the
// floor must read as a pit and the sky as sky. So no row of a background,
// across the whole width, is anywhere near as bright as the default floor.
TEST(Catalogue, BackgroundsStayDarkerThanTheFloorInEveryRow)
{
    DATAFILE *d = datafile("d_backgrounds.dat");
    BITMAP *floor = bitmap("d_tiles.dat", TILE_DEFAULT);
    ASSERT_TRUE(d && floor);
    double floor_luma = 0;
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++) floor_luma += luma(getpixel(floor, x, y)) / (32 * 32);
    const int n = count_objects(d);
    for (int i = 1; i <= n - 2; i++) {
        BITMAP *b = static_cast<BITMAP *>(d[i].dat);
        double brightest = 0;
        int at = 0;
        for (int y = 0; y < 480; y++) {
            if (in_version_band(i, y)) continue;
            double row = 0;
            for (int x = 0; x < 640; x++) row += luma(getpixel(b, x, y)) / 640;
            if (row > brightest) brightest = row, at = y;
        }
        EXPECT_LT(brightest, floor_luma * 0.7) << "background " << i << " row " << at;
    }
}

// A platform reads as one by its straight, sharp top edge. Landmarks behind
// play (clouds, islands, crystals, the moon) are soft or round: nowhere does
// the brightness step sharply between the rows above and below a line for a
// whole cell's width.
TEST(Catalogue, BackgroundsHaveNoLedgeACellWide)
{
    DATAFILE *d = datafile("d_backgrounds.dat");
    ASSERT_NE(d, nullptr);
    const int n = count_objects(d);
    for (int i = 1; i <= n - 2; i++) {
        BITMAP *b = static_cast<BITMAP *>(d[i].dat);
        std::vector<double> l(640 * 480);
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++) l[y * 640 + x] = luma(getpixel(b, x, y));
        int longest = 0, at_x = 0, at_y = 0;
        for (int y = 0; y < 480; y++) {
            if (in_version_band(i, y)) continue;
            const double *above = &l[((y + 479) % 480) * 640], *below = &l[((y + 1) % 480) * 640];
            int run = 0;
            for (int k = 0; k < 2 * 640; k++) {  // twice round: the picture wraps
                const int x = k % 640;
                run = std::abs(below[x] - above[x]) >= 6 ? run + 1 : 0;
                if (run > longest) longest = run, at_x = x, at_y = y;
            }
        }
        EXPECT_LT(longest, 32) << "background " << i << ": a ledge " << longest << " wide on row " << at_y
                               << " ending at x " << at_x;
    }
}

TEST(Catalogue, PlayerImagesAreMaskedSpritesOfOneCell)
{
    DATAFILE *d = datafile("d_player.dat");
    ASSERT_NE(d, nullptr);
    for (int i = 0; i < PLAYER_OBJECT_COUNT; i++) {
        ASSERT_EQ(d[i].type, DAT_BITMAP) << "player image " << i;
        BITMAP *b = static_cast<BITMAP *>(d[i].dat);
        EXPECT_EQ(b->w, 32) << i;
        EXPECT_EQ(b->h, 32) << i;
        const double m = masked_share(b);
        EXPECT_GT(m, 0.2) << "image " << i << " must show what is behind Mox";
        const bool fading = i > PLAYER_FADE_FIRST && i < PLAYER_FADE_FIRST + PLAYER_FADE_IMAGES;
        EXPECT_LT(m, fading ? 1.0 : 0.9) << "image " << i << " shows Mox";
    }
    // The appear/vanish sequence dissolves: each image shows less of Mox.
    double prev = 0;
    for (int i = 0; i < PLAYER_FADE_IMAGES; i++) {
        const double m = masked_share(static_cast<BITMAP *>(d[PLAYER_FADE_FIRST + i].dat));
        EXPECT_GE(m, prev) << "fade image " << i;
        prev = m;
    }
    // Walk images differ from one another (the cycle moves).
    for (int i = 0; i + 1 < PLAYER_WALK_IMAGES; i++) {
        BITMAP *a = static_cast<BITMAP *>(d[PLAYER_WALK_FIRST + i].dat);
        BITMAP *b = static_cast<BITMAP *>(d[PLAYER_WALK_FIRST + i + 1].dat);
        int changed = 0;
        for (int y = 0; y < 32; y++)
            for (int x = 0; x < 32; x++) changed += getpixel(a, x, y) != getpixel(b, x, y);
        EXPECT_GT(changed, 4) << "walk images " << i << " and " << i + 1;
    }
}

// Looking up decides where a block goes, so the pose must read at a glance:
// the whole head turns, not just the eyes (which alone move a few pixels, and
// the cap with them some more).
TEST(Catalogue, LookingUpChangesMoxAsAWholeNotJustHisEyes)
{
    const std::vector<std::pair<int, int>> pairs = {{PLAYER_LOOK_UP, PLAYER_STAND},
                                                    {PLAYER_LOOK_UP_BLINK, PLAYER_STAND_BLINK}};
    for (auto [look, stand] : pairs) {
        BITMAP *a = bitmap("d_player.dat", look);
        BITMAP *b = bitmap("d_player.dat", stand);
        ASSERT_TRUE(a && b);
        int changed = 0, body = 0;
        for (int y = 0; y < 32; y++)
            for (int x = 0; x < 32; x++) {
                changed += getpixel(a, x, y) != getpixel(b, x, y);
                body += getpixel(b, x, y) != bitmap_mask_color(b);
            }
        EXPECT_GT(changed, body / 2) << "image " << look << " against " << stand;
    }
}

TEST(Catalogue, BuildTileStripsAreWholeFramesThatStartAndEndRight)
{
    for (const Strip &s : strips()) {
        BITMAP *b = bitmap("d_build_tiles.dat", s.index);
        ASSERT_NE(b, nullptr) << s.what;
        EXPECT_EQ(b->h, 32) << s.what;
        EXPECT_EQ(b->w % 32, 0) << s.what;
        EXPECT_GE(b->w / 32, s.min_frames) << s.what;
        EXPECT_LE(b->w / 32, s.max_frames) << s.what;
    }
    // Destroy and crumble strips end empty; build strips end as the block.
    for (int idx : {BUILD_CRUMBLING_VANISH, BUILD_DOWN_DESTROYED, BUILD_STANDING_DESTROYED, BUILD_UP_DESTROYED}) {
        BITMAP *b = bitmap("d_build_tiles.dat", idx);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(masked_share(b, b->w - 32, 0, b->w - 1, 31), 1.0) << "strip " << idx << " ends empty";
    }
    const std::vector<std::pair<int, int>> built = {
        {BUILD_DOWN_BUILT, BUILD_DOWN_BLOCK}, {BUILD_STANDING_BUILT, BUILD_STANDING_BLOCK}, {BUILD_UP_BUILT, BUILD_UP_BLOCK}};
    for (auto [strip, block] : built) {
        BITMAP *s = bitmap("d_build_tiles.dat", strip);
        BITMAP *b = bitmap("d_build_tiles.dat", block);
        ASSERT_TRUE(s && b);
        int differ = 0;
        for (int y = 0; y < 32; y++)
            for (int x = 0; x < 32; x++) differ += getpixel(s, s->w - 32 + x, y) != getpixel(b, x, y);
        EXPECT_EQ(differ, 0) << "strip " << strip << " ends like block " << block;
    }
    // The teleport's exit is the entrance flipped: the door itself must look
    // the same both ways up, so compare the frame's outline (mask) top/bottom.
    BITMAP *t = bitmap("d_build_tiles.dat", BUILD_TELEPORT_STRIP);
    ASSERT_NE(t, nullptr);
    const int mask = bitmap_mask_color(t);
    int asymmetric = 0;
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 32; x++)
            asymmetric += (getpixel(t, x, y) == mask) != (getpixel(t, x, 31 - y) == mask);
    EXPECT_LT(asymmetric, 40);
}

// See-through pixels of a 32x32 frame that cannot be reached from its border
// through other see-through pixels: holes through which the level's
// background would show inside the picture.
int enclosed_mask_pixels(BITMAP *b, int x0)
{
    const int mask = bitmap_mask_color(b);
    std::vector<char> reached(32 * 32, 0);
    std::vector<std::pair<int, int>> todo;
    for (int i = 0; i < 32; i++)
        for (auto [x, y] : {std::pair{i, 0}, {i, 31}, {0, i}, {31, i}}) todo.push_back({x, y});
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        if (x < 0 || y < 0 || x > 31 || y > 31 || reached[y * 32 + x] || getpixel(b, x0 + x, y) != mask) continue;
        reached[y * 32 + x] = 1;
        todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    int holes = 0;
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++) holes += getpixel(b, x0 + x, y) == mask && !reached[y * 32 + x];
    return holes;
}

// The lessons call every Restriction Block red, so red stays the face of
// each; but the four must still be told apart at a glance by colour, not by a
// small glyph alone: their average colours lie well apart.
TEST(Catalogue, RestrictionBlocksAreRedYetEachHasAColourOfItsOwn)
{
    struct Kind {
        int index;
        const char *what;
        double r = 0, g = 0, b = 0;  // average colour
    };
    std::vector<Kind> kinds = {{BUILD_ALL_RESTRICTION, "all"},
                               {BUILD_STANDING_RESTRICTION, "standing"},
                               {BUILD_DOWN_RESTRICTION, "down"},
                               {BUILD_UP_RESTRICTION, "up"}};
    for (Kind &k : kinds) {
        BITMAP *b = bitmap("d_build_tiles.dat", k.index);
        ASSERT_NE(b, nullptr) << k.what;
        int red = 0, face = 0;
        for (int y = 0; y < 32; y++)
            for (int x = 0; x < 32; x++) {
                const int c = getpixel(b, x, y);
                k.r += getr(c) / 1024.0;
                k.g += getg(c) / 1024.0;
                k.b += getb(c) / 1024.0;
                if (x < 4 || y < 4 || x > 27 || y > 27) continue;
                face++;
                red += getr(c) > getg(c) + 60 && getr(c) > getb(c) + 60;
            }
        EXPECT_GE(red * 3, face) << k.what << ": a third of the face at least is red";
    }
    for (size_t i = 0; i < kinds.size(); i++)
        for (size_t j = i + 1; j < kinds.size(); j++) {
            const Kind &a = kinds[i], &b = kinds[j];
            const double apart = std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                                           (a.b - b.b) * (a.b - b.b));
            EXPECT_GE(apart, 40.0) << a.what << " and " << b.what << " restriction blocks look alike";
        }
}

TEST(Catalogue, TeleportFramesAreOpaqueInsideTheirRing)
{
    BITMAP *t = bitmap("d_build_tiles.dat", BUILD_TELEPORT_STRIP);
    ASSERT_NE(t, nullptr);
    const int mask = bitmap_mask_color(t);
    for (int f = 0; f < t->w / 32; f++) {
        EXPECT_EQ(enclosed_mask_pixels(t, f * 32), 0) << "frame " << f;
        // The middle rows across the ring's inside, where a slit once was.
        int see_through = 0;
        for (int y = 13; y <= 18; y++)
            for (int x = 10; x <= 21; x++) see_through += getpixel(t, f * 32 + x, y) == mask;
        EXPECT_EQ(see_through, 0) << "frame " << f;
    }
}

TEST(Catalogue, PicturesHaveTheirKindSizeAndMask)
{
    for (const Pic &p : pictures()) {
        BITMAP *b = bitmap(p.file, p.index);
        ASSERT_NE(b, nullptr) << p.file << " " << p.index << " (" << p.what << ") is a bitmap";
        if (p.w) {
            EXPECT_EQ(b->w, p.w) << p.what;
        }
        if (p.h) {
            EXPECT_EQ(b->h, p.h) << p.what;
        }
        if (p.max_w) {
            EXPECT_LE(b->w, p.max_w) << p.what;
        }
        if (p.max_h) {
            EXPECT_LE(b->h, p.max_h) << p.what;
        }
        const double m = masked_share(b);
        if (p.look == OPAQUE) {
            EXPECT_EQ(m, 0.0) << p.what << " is drawn opaque";
        }
        if (p.look == MASKED) {
            EXPECT_GT(m, 0.0) << p.what << " is drawn masked";
            EXPECT_LT(m, 1.0) << p.what << " shows something";
        }
    }
}

TEST(Catalogue, WindowAndMenuPiecesFitTogether)
{
    auto sys = [](int i) { return bitmap("d_system.dat", i); };
    for (int i = SYS_FRAME_BOTTOM_LEFT; i <= SYS_FRAME_TOP_RIGHT; i++) ASSERT_NE(sys(i), nullptr) << i;
    // Corners and the edges between them line up.
    EXPECT_EQ(sys(SYS_FRAME_TOP)->h, sys(SYS_FRAME_TOP_LEFT)->h);
    EXPECT_EQ(sys(SYS_FRAME_TOP)->h, sys(SYS_FRAME_TOP_RIGHT)->h);
    EXPECT_EQ(sys(SYS_FRAME_BOTTOM)->h, sys(SYS_FRAME_BOTTOM_LEFT)->h);
    EXPECT_EQ(sys(SYS_FRAME_BOTTOM)->h, sys(SYS_FRAME_BOTTOM_RIGHT)->h);
    EXPECT_EQ(sys(SYS_FRAME_LEFT)->w, sys(SYS_FRAME_TOP_LEFT)->w);
    EXPECT_EQ(sys(SYS_FRAME_LEFT)->w, sys(SYS_FRAME_BOTTOM_LEFT)->w);
    EXPECT_EQ(sys(SYS_FRAME_RIGHT)->w, sys(SYS_FRAME_TOP_RIGHT)->w);
    EXPECT_EQ(sys(SYS_FRAME_RIGHT)->w, sys(SYS_FRAME_BOTTOM_RIGHT)->w);
    // Edges are stretched along their length: every line across is the same.
    for (int i : {SYS_FRAME_TOP, SYS_FRAME_BOTTOM}) {
        BITMAP *b = sys(i);
        for (int y = 0; y < b->h; y++)
            for (int x = 1; x < b->w; x++) ASSERT_EQ(getpixel(b, x, y), getpixel(b, 0, y)) << "edge " << i;
    }
    for (int i : {SYS_FRAME_LEFT, SYS_FRAME_RIGHT}) {
        BITMAP *b = sys(i);
        for (int x = 0; x < b->w; x++)
            for (int y = 1; y < b->h; y++) ASSERT_EQ(getpixel(b, x, y), getpixel(b, x, 0)) << "edge " << i;
    }
    // Both buttons share one size; the list frames hold two text lines.
    EXPECT_EQ(sys(SYS_BUTTON)->w, sys(SYS_BUTTON_SELECTED)->w);
    EXPECT_EQ(sys(SYS_BUTTON)->h, sys(SYS_BUTTON_SELECTED)->h);
    FONT *main_font = static_cast<FONT *>(datafile("d_system.dat")[SYS_FONT_MAIN].dat);
    for (int i : {SYS_LIST_FRAME, SYS_LIST_FRAME_SELECTED}) {
        EXPECT_GE(sys(i)->h, 92 - text_height(main_font)) << i;
        EXPECT_GE(sys(i)->w, 500) << i;
        EXPECT_LE(sys(i)->w, 600) << i;
    }
    // Options: the mode picture and the volume pips fit right of the entries.
    const int w32 = sys(SYS_OPTIONS_ENTRIES)->w;
    EXPECT_LE(sys(SYS_MODE_FULLSCREEN)->w, 508 - w32);
    EXPECT_LE(sys(SYS_MODE_WINDOWED)->w, 508 - w32);
    EXPECT_LE(w32 + 100 + 32 * 5 + sys(SYS_VOLUME_PIP)->w, 640);
    // The two title pictures share the top of the screen.
    EXPECT_LE(sys(SYS_TITLE_ART)->w + sys(SYS_TITLE_LOGOTYPE)->w, 630);
    // Text box: the frame leaves the text area (from (5,5)) open; the
    // border itself is drawn.
    BITMAP *frame = sys(SYS_TEXT_BOX_FRAME);
    const int mask = bitmap_mask_color(frame);
    EXPECT_EQ(getpixel(frame, 5, 5), mask);
    EXPECT_EQ(getpixel(frame, 265, 73), mask);
    EXPECT_NE(getpixel(frame, 0, 73), mask);
    EXPECT_NE(getpixel(frame, 265, 0), mask);
    // Key names are black at x >= 200 on the key entries picture, drawn at
    // x 100: a light plate under each of the eight, none by Done.
    BITMAP *keys = sys(SYS_KEYS_ENTRIES);
    for (int row = 0; row < 9; row++) {
        int c = getpixel(keys, 150, row * 32 + 16);
        if (row == 8) {
            EXPECT_EQ(c, bitmap_mask_color(keys)) << "Done has no field";
            continue;
        }
        EXPECT_NE(c, bitmap_mask_color(keys)) << "row " << row;
        EXPECT_GT((getr(c) * 3 + getg(c) * 6 + getb(c)) / 10, 150) << "row " << row;
    }
    // A key name's capitals start below the field's rim (3 px down); the
    // cursor on the last row keeps clear of the version line at y 460.
    FONT *names = static_cast<FONT *>(datafile("d_system.dat")[SYS_FONT_KEYS].dat);
    ASSERT_NE(names, nullptr);
    BITMAP *name = create_bitmap(200, 32);
    clear_to_color(name, makecol(255, 255, 255));
    textout_ex(name, names, "W", 0, 0, makecol(0, 0, 0), -1);
    int first_ink = 32;
    for (int y = 31; y >= 0; y--)
        for (int x = 0; x < 40; x++)
            if (getpixel(name, x, y) == makecol(0, 0, 0)) first_ink = y;
    destroy_bitmap(name);
    EXPECT_GE(first_ink, 5) << "the field's rim is rows 2..4";
    BITMAP *cursor = sys(SYS_MENU_CURSOR);
    for (int y = 460 - 436; y < cursor->h; y++)
        for (int x = 0; x < cursor->w; x++)
            EXPECT_EQ(getpixel(cursor, x, y), bitmap_mask_color(cursor)) << x << "," << y;
    // A saved game's second line (default font, 38 px below the first)
    // stands inside the list frame, above its rim.
    const int frame_h = sys(SYS_LIST_FRAME)->h;
    const int first_y = frame_h / 2 - text_height(main_font) / 2;
    EXPECT_LE(first_y + 38 + text_height(font), frame_h - 4);
    EXPECT_LE(frame_h, 80) << "within the row pitch";
}

TEST(Catalogue, EditorLabelsLandOnALightStrip)
{
    BITMAP *b = bitmap("d_data.dat", ED_BACKDROP);
    ASSERT_NE(b, nullptr);
    // "On" / "--" / "Del" are printed black at (button x + 32, 520).
    for (int x : {32, 82, 132, 182, 232, 282, 332, 382, 432, 482, 532, 582, 632, 682})
        for (int y = 520; y <= 528; y += 2) {
            int c = getpixel(b, x, y);
            EXPECT_GT((getr(c) * 3 + getg(c) * 6 + getb(c)) / 10, 150) << "(" << x << "," << y << ")";
        }
    // Teleport markers are flipped at the exit: the picture must not read
    // the same upside down.
    BITMAP *t = bitmap("d_data.dat", ED_TELEPORT_MARKER);
    ASSERT_NE(t, nullptr);
    int differ = 0;
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 32; x++) differ += getpixel(t, x, y) != getpixel(t, x, 31 - y);
    EXPECT_GT(differ, 30);
}

TEST(Catalogue, PortraitsAreMaskedAndLeaveTheLessonCellsVisible)
{
    DATAFILE *d = datafile("d_portraits.dat");
    ASSERT_NE(d, nullptr);
    for (int i = 0; i < PORTRAIT_OBJECT_COUNT; i++) {
        ASSERT_EQ(d[i].type, DAT_BITMAP) << i;
        BITMAP *b = static_cast<BITMAP *>(d[i].dat);
        EXPECT_LE(b->w, 139) << i;
        EXPECT_LE(b->h, 316) << i;
        const double m = masked_share(b);
        EXPECT_GT(m, 0.05) << "portrait " << i << " is drawn masked";
        EXPECT_LT(m, 0.9) << "portrait " << i << " shows something";
    }
}

TEST(Catalogue, SamplesAreShortMonoClipsNearFullScale)
{
    DATAFILE *d = datafile("d_sounds.dat");
    ASSERT_NE(d, nullptr);
    for (int i = 0; i < SOUND_OBJECT_COUNT; i++) {
        ASSERT_EQ(d[i].type, DAT_SAMPLE) << i;
        SAMPLE *s = static_cast<SAMPLE *>(d[i].dat);
        EXPECT_EQ(s->stereo, 0) << i;
        ASSERT_TRUE(s->bits == 8 || s->bits == 16) << i;
        const double seconds = double(s->len) / s->freq;
        if (i == SOUND_APPEAR || i == SOUND_VANISH) {
            // They accompany the 42-tick fade (0.7 s).
            EXPECT_GE(seconds, 0.55) << i;
            EXPECT_LE(seconds, 0.9) << i;
        } else {
            EXPECT_GE(seconds, 0.03) << i;
            EXPECT_LE(seconds, 0.6) << i;
        }
        int peak = 0;
        for (unsigned long k = 0; k < s->len; k++) {
            // Allegro keeps samples unsigned.
            int v = s->bits == 16 ? int(static_cast<unsigned short *>(s->data)[k]) - 32768
                                  : (int(static_cast<unsigned char *>(s->data)[k]) - 128) * 256;
            peak = std::max(peak, std::abs(v));
        }
        EXPECT_GT(peak, 26000) << "sample " << i << " is near full scale";
    }
    // Seven different sounds, not copies.
    for (int i = 0; i < SOUND_OBJECT_COUNT; i++)
        for (int j = i + 1; j < SOUND_OBJECT_COUNT; j++) {
            SAMPLE *a = static_cast<SAMPLE *>(d[i].dat);
            SAMPLE *b = static_cast<SAMPLE *>(d[j].dat);
            EXPECT_FALSE(a->len == b->len && a->bits == b->bits &&
                         std::memcmp(a->data, b->data, a->len * a->bits / 8) == 0)
                << i << " and " << j;
        }
}

TEST(Catalogue, StoryTuneAndMusicLoad)
{
    DATAFILE *d = datafile("d_system.dat");
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d[SYS_STORY_TUNE].type, DAT_MIDI);
    int tunes = 0;
    struct al_ffblk f;
    const std::string pattern = mox::test::repo_path("data/music/*.mid");
    if (al_findfirst(pattern.c_str(), &f, FA_ALL) == 0) {
        do {
            MIDI *m = load_midi(mox::test::repo_path(std::string("data/music/") + f.name).c_str());
            ASSERT_NE(m, nullptr) << f.name << " must load, or the game stops at start-up";
            tunes++;
            destroy_midi(m);
        } while (al_findnext(&f) == 0);
        al_findclose(&f);
    }
    EXPECT_GE(tunes, 6);
    DATAFILE *patches = load_datafile(mox::test::repo_path("data/patches.dat").c_str());
    ASSERT_NE(patches, nullptr);
    EXPECT_GT(count_objects(patches), 5);
    unload_datafile(patches);
}

} // namespace
