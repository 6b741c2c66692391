// The text box: its typing pace and markup, the close-on-release rule, reset,
// and what it draws, with the real datafiles (box pictures, font, portraits).
#include <allegro.h>
#include <gtest/gtest.h>

#include "game/player/player.h"
#include "game/script/text_box.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "tests/support/test_support.h"

namespace {

class TextBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mox::test::load_game_data());
        player = Player();
        text_box.init();
    }
    void TearDown() override
    {
        for (int k = 0; k < KEY_MAX; k++) key[k] = 0;
        text_box.destroy();
    }
    // One tick followed by one frame, as the main loop runs them.
    static void tick_and_frame()
    {
        text_box.update();
        text_box.type_character();
    }
    // Ticks (one frame each) until the box has typed index characters.
    static int ticks_until_index(int index, int limit = 200)
    {
        for (int t = 1; t <= limit; t++) {
            tick_and_frame();
            if (text_box.char_index >= index) return t;
        }
        return -1;
    }
    static int font_height() { return text_height(text_box.text_font); }
    // Whether anything was typed in the rows [top, top + h) of the layer.
    static bool layer_has_ink(int top, int h)
    {
        const int magenta = makecol(255, 0, 255);
        for (int y = top; y < top + h && y < text_box.text_layer->h; y++)
            for (int x = 0; x < text_box.text_layer->w; x++)
                if (getpixel(text_box.text_layer, x, y) != magenta) return true;
        return false;
    }
};

TEST_F(TextBoxTest, TypesOneCharacterEveryFourTicksAndNoFasterWhenFramesAreMore)
{
    text_box.say("abc", 0, 0, 0, -1);
    EXPECT_EQ(ticks_until_index(1), 4);
    EXPECT_EQ(ticks_until_index(2), 4);
    // Extra frames between ticks consume nothing.
    for (int i = 0; i < 10; i++) text_box.type_character();
    EXPECT_EQ(text_box.char_index, 2);
    EXPECT_EQ(ticks_until_index(3), 4);
    EXPECT_FALSE(text_box.finished);
    for (int i = 0; i < 4 && !text_box.finished; i++) tick_and_frame();
    EXPECT_TRUE(text_box.finished) << "the end is reached on the next ready frame";
    EXPECT_TRUE(layer_has_ink(TEXT_MARGIN, font_height()));
}

// A bar or caret is consumed in its own frame without a wait; the character
// after a caret comes at once but the one after that waits 16 ticks. A
// message ending in a bar or caret finishes in the next frame.
TEST_F(TextBoxTest, BarsAndCaretsAnywhereIncludingTheEnd)
{
    struct Case {
        const char *text;
        int typed_at[8];  // tick at which char_index reaches 1, 2, ...
        int finished_at;
        int lines;        // text lines the cursor went down
    } cases[] = {
        {"a^bc", {4, 8, 9, 24}, 28, 0},
        {"a|b", {4, 8, 9}, 12, 1},
        {"ab^", {4, 8, 12}, 13, 0},
        {"ab|", {4, 8, 12}, 13, 1},
        {"^^^", {4, 5, 6}, 7, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        text_box.reset();
        text_box.say(c.text, 0, 0, 0, -1);
        int t = 0;
        for (int i = 0; c.typed_at[i] != 0; i++) {
            while (text_box.char_index <= i && t < 100) {
                tick_and_frame();
                t++;
            }
            EXPECT_EQ(t, c.typed_at[i]) << "character " << i;
        }
        while (!text_box.finished && t < 100) {
            tick_and_frame();
            t++;
        }
        EXPECT_EQ(t, c.finished_at);
        EXPECT_EQ(text_box.char_index, static_cast<int>(std::string(c.text).size())) << "the end stays put";
        EXPECT_EQ(text_box.cursor_y, TEXT_MARGIN + c.lines * font_height());
    }
}

// Four lines fit in the box; each is typed on its own line of the layer.
TEST_F(TextBoxTest, AFourLineMessageFillsFourLinesInsideTheBox)
{
    text_box.say("one|two|three|four", 0, 0, 0, -1);
    key[KEY_ENTER] = -1;  // held: a character per tick
    for (int i = 0; i < 100 && !text_box.finished; i++) tick_and_frame();
    ASSERT_TRUE(text_box.finished);
    const int h = font_height();
    EXPECT_LE(TEXT_MARGIN + 4 * h, TEXT_BOX_H);
    for (int line = 0; line < 4; line++) EXPECT_TRUE(layer_has_ink(TEXT_MARGIN + line * h, h)) << "line " << line;
    EXPECT_FALSE(layer_has_ink(TEXT_MARGIN + 4 * h, TEXT_BOX_H - TEXT_MARGIN - 4 * h));
}

// Held from the start the key types a character per tick; the box then waits
// for a release and a fresh press, and closes when that press is released.
TEST_F(TextBoxTest, ClosesOnlyOnTheReleaseOfAFreshPress)
{
    for (int k : {player.keys[Action::act], static_cast<int>(KEY_ENTER)}) {
        SCOPED_TRACE(k);
        text_box.say("hello", 0, 0, 0, 19);
        key[k] = -1;
        EXPECT_EQ(ticks_until_index(5), 5);
        for (int i = 0; i < 30; i++) tick_and_frame();
        EXPECT_TRUE(text_box.finished);
        key[k] = 0;
        tick_and_frame();
        EXPECT_TRUE(text_box.is_active()) << "releasing the key that typed closes nothing";
        key[k] = -1;
        for (int i = 0; i < 30; i++) tick_and_frame();
        EXPECT_TRUE(text_box.is_active()) << "a held press waits for its release";
        key[k] = 0;
        tick_and_frame();
        EXPECT_FALSE(text_box.is_active());
        EXPECT_FALSE(layer_has_ink(0, TEXT_BOX_H)) << "the layer is cleared";
    }
}

// Text is read as UTF-8, where a lone byte above 127 is no character: such a
// byte is typed as '?' rather than read past.
TEST_F(TextBoxTest, ABytePast127IsTypedAsAQuestionMark)
{
    text_box.say("a\xe9", 0, 0, 0, -1);
    ticks_until_index(1);
    const int after_a = text_box.cursor_x;
    ticks_until_index(2);
    EXPECT_EQ(text_box.cursor_x - after_a, text_length(text_box.text_font, "?"));
}

TEST_F(TextBoxTest, ASayWhileAMessageIsOpenIsLost)
{
    text_box.say("first", 0, 0, 0, 19);
    text_box.say("second", 0, 0, 0, 20);
    EXPECT_EQ(text_box.text_copy, "first");
    EXPECT_EQ(text_box.portrait, 19);
}

// Reset drops the message at once, also a close that was asked for, so the
// next message does not close by itself when it is complete.
TEST_F(TextBoxTest, ResetDropsTheMessageWhileTypingOrClosing)
{
    text_box.say("abcdef", 0, 0, 0, 19);
    ticks_until_index(3);
    text_box.reset();
    EXPECT_FALSE(text_box.is_active());
    EXPECT_EQ(text_box.char_index, 0);
    EXPECT_EQ(text_box.portrait, -1);
    EXPECT_FALSE(layer_has_ink(0, TEXT_BOX_H));

    text_box.say("x", 0, 0, 0, -1);
    key[KEY_ENTER] = -1;
    for (int i = 0; i < 10; i++) tick_and_frame();
    key[KEY_ENTER] = 0;
    tick_and_frame();
    key[KEY_ENTER] = -1;
    tick_and_frame();
    ASSERT_NE(close_requested, 0);
    text_box.reset();
    text_box.say("next", 0, 0, 0, -1);
    key[KEY_ENTER] = 0;
    for (int i = 0; i < 40; i++) tick_and_frame();
    EXPECT_TRUE(text_box.finished);
    EXPECT_TRUE(text_box.is_active()) << "the new message waits for its own press";
}

TEST_F(TextBoxTest, TheArrowBobsBetweenItsRowsOnlyOnceTheMessageIsComplete)
{
    text_box.say("a", 0, 0, 0, -1);
    for (int i = 0; i < 20 && !text_box.finished; i++) tick_and_frame();
    EXPECT_EQ(text_box.arrow_y, ARROW_TOP) << "still while typing";
    int previous = text_box.arrow_y;
    for (int i = 0; i < 30; i++) {
        tick_and_frame();
        EXPECT_EQ(std::abs(text_box.arrow_y - previous), 1);
        EXPECT_GE(text_box.arrow_y, ARROW_TOP);
        EXPECT_LE(text_box.arrow_y, ARROW_BOTTOM);
        previous = text_box.arrow_y;
    }
}

// Drawn over the level: the translucent box with its text, the portrait
// standing on the box, the arrow once complete. Nothing while inactive.
TEST_F(TextBoxTest, DrawsTheBoxThePortraitOnItAndTheArrow)
{
    BITMAP *target = create_bitmap(640, 480);
    const int green = makecol(0, 255, 0);
    auto is_green = [&](int x, int y) { return getpixel(target, x, y) == green; };
    clear_to_color(target, green);
    text_box.draw(target);
    EXPECT_TRUE(is_green(300, 400)) << "nothing while inactive";

    text_box.say("WWWW", 0, 0, 0, PORTRAIT_NEUTRAL);
    key[KEY_ENTER] = -1;
    for (int i = 0; i < 10; i++) tick_and_frame();
    ASSERT_TRUE(text_box.finished);
    clear_to_color(target, green);
    text_box.draw(target);

    // The box covers its rectangle, the level faintly showing through.
    EXPECT_FALSE(is_green(TEXT_BOX_X + TEXT_BOX_W / 2, TEXT_BOX_Y + TEXT_BOX_H - 20));
    EXPECT_TRUE(is_green(TEXT_BOX_X - 1, TEXT_BOX_Y + 50));
    EXPECT_TRUE(is_green(TEXT_BOX_X + TEXT_BOX_W, TEXT_BOX_Y + 50));
    // Black text near the box's top left.
    bool ink = false;
    for (int y = TEXT_BOX_Y + TEXT_MARGIN; y < TEXT_BOX_Y + TEXT_MARGIN + font_height(); y++)
        for (int x = TEXT_BOX_X + TEXT_MARGIN; x < TEXT_BOX_X + 60; x++)
            if (getr(getpixel(target, x, y)) < 40 && getg(getpixel(target, x, y)) < 40) ink = true;
    EXPECT_TRUE(ink);
    // The portrait stands on the box: drawn above y 317, in x 53..148.
    BITMAP *portrait = data_bitmap(portraits_data, PORTRAIT_NEUTRAL);
    ASSERT_NE(portrait, nullptr);
    int drawn = 0;
    for (int y = PORTRAIT_BOTTOM - portrait->h + 1; y <= PORTRAIT_BOTTOM; y++)
        for (int x = PORTRAIT_X; x < PORTRAIT_X + portrait->w; x++)
            if (!is_green(x, y)) drawn++;
    EXPECT_GT(drawn, portrait->w * portrait->h / 4);
    EXPECT_TRUE(is_green(PORTRAIT_X + portrait->w / 2, PORTRAIT_BOTTOM - portrait->h)) << "nothing above it";
    // The arrow at (546, arrow_y).
    BITMAP *arrow = data_bitmap(system_data, SYS_ARROW_DOWN);
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(is_green(ARROW_X + arrow->w / 2, text_box.arrow_y + arrow->h / 2));
    destroy_bitmap(target);
}

} // namespace
