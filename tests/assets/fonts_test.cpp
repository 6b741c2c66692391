// The fonts: mono (so every caller's colour shows), covering printable ASCII,
// and sized so the texts of the lessons, stories, lists and credits fit the
// places that print them.
#include <gtest/gtest.h>

#include <allegro.h>
#include <fstream>
#include <string>
#include <vector>

#include "level/data_index.h"
#include "tests/support/test_support.h"

namespace {

DATAFILE *system_data()
{
    static DATAFILE *d = [] {
        packfile_password(nullptr);
        return load_datafile(mox::test::repo_path("data/d_system.dat").c_str());
    }();
    return d;
}

FONT *system_font(int index)
{
    DATAFILE *d = system_data();
    if (!d || d[index].type != DAT_FONT) return nullptr;
    return static_cast<FONT *>(d[index].dat);
}

// Pixels of the given colour drawn by printing text at (0,0).
int inked(FONT *f, const std::string &text, int colour, BITMAP *b)
{
    clear_to_color(b, makecol(255, 0, 255));
    textprintf_ex(b, f, 0, 0, colour, -1, "%s", text.c_str());
    int n = 0;
    for (int y = 0; y < b->h; y++)
        for (int x = 0; x < b->w; x++) n += getpixel(b, x, y) == colour;
    return n;
}

struct FontCase {
    int index;
    int max_height;
    const char *what;
};

TEST(Fonts, MonoFontsDrawEveryPrintableCharacterInTheCallersColour)
{
    const std::vector<FontCase> fonts = {
        {SYS_FONT_CREDITS, 22, "credits"}, {SYS_FONT_MAIN, 38, "lists and windows"},
        {SYS_FONT_KEYS, 32, "key names"},  {SYS_FONT_TITLE, 50, "titles"},
        {SYS_FONT_TEXT_BOX, 32, "text box"},
    };
    BITMAP *b = create_bitmap(200, 80);
    ASSERT_NE(b, nullptr);
    for (const FontCase &c : fonts) {
        FONT *f = system_font(c.index);
        ASSERT_NE(f, nullptr) << c.what;
        EXPECT_TRUE(is_mono_font(f)) << c.what;
        EXPECT_LE(text_height(f), c.max_height) << c.what;
        EXPECT_GE(text_height(f), 12) << c.what;
        EXPECT_LE(get_font_range_begin(f, -1), 32) << c.what;
        EXPECT_GE(get_font_range_end(f, -1), 126) << c.what;
        for (int ch = 33; ch <= 126; ch++) {
            const std::string s(1, char(ch));
            EXPECT_GT(text_length(f, s.c_str()), 0) << c.what << " '" << s << "'";
            // Drawn in two colours: the glyph takes whichever it is given.
            EXPECT_GT(inked(f, s, makecol(0, 0, 0), b), 0) << c.what << " '" << s << "'";
            EXPECT_GT(inked(f, s, makecol(255, 255, 255), b), 0) << c.what << " '" << s << "'";
        }
        EXPECT_GT(text_length(f, " "), 0) << c.what << " space";
    }
    destroy_bitmap(b);
}

TEST(Fonts, TheLongestMessageLinesFitTheTextBox)
{
    FONT *f = system_font(SYS_FONT_TEXT_BOX);
    ASSERT_NE(f, nullptr);
    std::ifstream in(mox::test::repo_path("tests/assets/fixtures/text_box_lines.txt"));
    ASSERT_TRUE(in.good());
    int lines = 0;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        lines++;
        // The box is 530 wide and typing starts at x 5.
        EXPECT_LE(5 + text_length(f, line.c_str()), 530) << '"' << line << '"';
    }
    EXPECT_GE(lines, 30);
    // Four lines from y 5 stay clear of the continue arrow, drawn from
    // y 450 - 317 = 133 inside the box.
    EXPECT_LE(5 + 4 * text_height(f), 133);
}

TEST(Fonts, ListsTitlesKeysAndCreditsFitTheirPlaces)
{
    FONT *main_font = system_font(SYS_FONT_MAIN);
    FONT *title = system_font(SYS_FONT_TITLE);
    FONT *keys = system_font(SYS_FONT_KEYS);
    FONT *credits = system_font(SYS_FONT_CREDITS);
    ASSERT_TRUE(main_font && title && keys && credits);
    DATAFILE *d = system_data();
    const BITMAP *frame = static_cast<BITMAP *>(d[SYS_LIST_FRAME].dat);
    const BITMAP *corner = static_cast<BITMAP *>(d[SYS_FRAME_TOP_LEFT].dat);
    const BITMAP *key_plate = static_cast<BITMAP *>(d[SYS_KEYS_ENTRIES].dat);
    // A set or map name of 31 characters, with its number, inside a list frame.
    const char *name = "07: The Lanterns of Sleepy Hollow";
    EXPECT_LE(text_length(main_font, name), frame->w - 16);
    // The same name in the banner: title font plus the frame on both sides.
    EXPECT_LE(text_length(title, name + 4) + 2 * corner->w, 640);
    // The title window: three lines and the buttons below them in 200 px.
    EXPECT_LE(3 * text_height(main_font) + 10, 200 - 50 - 20);
    // Key names start at x 200 on the plate that the entries picture
    // (drawn at x 100) holds under them.
    EXPECT_LE(200 + text_length(keys, "KEY PAD ENTER"), 100 + key_plate->w);
    // Credits: 26 characters fit the right half, at a fixed pitch.
    const std::string credit(26, 'M');
    EXPECT_LE(text_length(credits, credit.c_str()), 315);
    EXPECT_EQ(text_length(credits, "iiiiii"), text_length(credits, "MMMMMM"));
}

} // namespace
