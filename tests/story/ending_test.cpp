// The ending: its lines and portraits in order, the picture's fade in and
// out, and ESC.
#include <allegro.h>
#include <gtest/gtest.h>

#include "game/core/back_buffer.h"
#include "game/core/game_state.h"
#include "game/script/text_box.h"
#include "game/story/ending.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "level/ticks.h"
#include "tests/story/story_fixture.h"

namespace mox::test {
namespace {

class EndingTest : public StoryTest {};

struct Expected {
    const char *text;
    int portrait;
    int wait;  // ticks from the close of the line before
};

// The voice (portrait 10) calls Mox by a name that drifts, through two
// garbled forms, into the dreamer's: Tarn (portrait 5) wakes up.
const Expected ENDING[] = {
    {"^^^^Mox.", 10, 1},
    {"Mox!^^!", 10, 1},
    {"^^^^M^^^mm^^^^m^^^^p^^^h^^^.^^^.^^^.^^^.", -1, 1},
    {"^^^^Mox^^^^.^^^^.^^^^.^^^^ M^^oxn?", 10, 1},
    {"^^^^Ta^^^rx^^^^.^^^^.^^^^.", 10, 1},
    {"^^^^T^^^arn!", 10, 1},
    {"Mmph...", -1, 1},
    {"Tarn,^^^ wake up!!", 10, 1},
    {"Wh.^^.^^.^^^^  What?^^^^^^^^^^^^^^^^|Was I sleeping?", 5, 1},
    {"Oh^^^^.^^^^.^^^^. Not again!", 5, 129},
    {"I must have fallen|alseep while programming!", 5, 1},
    {"^^^^.^^^^.^^^^.what a weird dream I had.^^^^^^^.^^^^^^^^.", 5, 1},
};

// The ending picture's share of a pixel: 0 not shown, 255 opaque.
int picture_alpha(const EndingScene &ending)
{
    BITMAP *picture = data_bitmap(system_data, SYS_ENDING_PICTURE);
    // A bright pixel of the picture, above the text box.
    const int x = 320, y = 60;
    ending.draw(back_buffer);
    const int full = getr(getpixel(picture, x, y)) + getg(getpixel(picture, x, y)) + getb(getpixel(picture, x, y));
    const int seen = getr(getpixel(back_buffer, x, y)) + getg(getpixel(back_buffer, x, y)) +
                     getb(getpixel(back_buffer, x, y));
    return full ? 255 * seen / full : 0;
}

TEST_F(EndingTest, DreamDissolvesIntoTheDreamerWaking)
{
    EndingScene ending;
    std::vector<int> alpha{0};  // the picture's alpha after each tick
    bool done = false;
    while (!done && alpha.size() < 20000) {
        press_keys();
        done = ending.update();
        text_box.type_character();
        note_messages(static_cast<int>(alpha.size()));
        alpha.push_back(picture_alpha(ending));
    }
    ASSERT_TRUE(done);
    ASSERT_EQ(said.size(), std::size(ENDING));
    for (size_t i = 0; i < said.size(); i++) {
        SCOPED_TRACE(ENDING[i].text);
        EXPECT_EQ(said[i].text, ENDING[i].text);
        EXPECT_EQ(said[i].portrait, ENDING[i].portrait);
        EXPECT_EQ(said[i].tick - (i ? said[i - 1].closed : 0), ENDING[i].wait);
    }
    const int woken = said[8].closed, last = said.back().closed;
    EXPECT_EQ(static_cast<int>(alpha.size()) - 1, last + 129) << "the picture fades out, then the end";
    // The picture: none in the dream, fading in over 128 ticks once Tarn has
    // asked whether he was sleeping, opaque while he speaks, fading out.
    for (int t = 1; t <= woken; t++) ASSERT_EQ(alpha[t], 0) << "tick " << t;
    EXPECT_NEAR(alpha[woken + 64], 128, 40) << "half way (16-bit colours round down)";
    for (int t = woken + 128; t <= last; t++) ASSERT_GE(alpha[t], 245) << "tick " << t;
    EXPECT_NEAR(alpha[last + 64], 128, 40);
    EXPECT_LE(alpha[last + 128], 8);
}

// ESC ends the ending once its frame is drawn; the box is empty for the
// credits, and play does not take the press for the menu key.
TEST_F(EndingTest, EscEndsItAtOnce)
{
    static int frames;
    frames = 0;
    present_frame = [] {
        if (++frames == 50) key[KEY_ESC] = 1;
        tick_counter++;
    };
    ending_scene();
    EXPECT_EQ(frames, 51);
    EXPECT_FALSE(text_box.is_active());
    EXPECT_NE(esc_latch, 0);
    key[KEY_ESC] = 0;
    esc_latch = 0;
}

} // namespace
} // namespace mox::test
