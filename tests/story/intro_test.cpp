// The story introduction: its texts in order, the pauses and fades between
// them, the backgrounds it borrows, its pictures, and ESC.
#include <allegro.h>
#include <gtest/gtest.h>

#include "game/core/back_buffer.h"
#include "game/core/game_state.h"
#include "game/script/text_box.h"
#include "game/story/intro.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "level/level.h"
#include "level/ticks.h"
#include "tests/story/story_fixture.h"

namespace mox::test {
namespace {

class IntroTest : public StoryTest {};

// Each text, the ticks from the close of the one before (from the start for
// the first) to the tick it begins in, and the background then: 0 the star
// field, 1 the scrolling picture, -1 none.
struct Expected {
    const char *text;
    int wait;
    int background;
};

const Expected INTRO[] = {
    {"There exists a world^^^^^.^^^^^.^^^^^.", 256, 0},
    {"A world where reality can be|completely altered^^^^^.^^^^^.^^^^^.", 1, 0},
    {"A world in which its visitors|can completely shape their|surroundings^^^^^.^^^^^.^^^^^.", 1, 0},
    {"This world is the world of Dreams,|called a \"Somnara.\"", 65, 1},
    {"Each living being can create their|very own Somnara.", 1, 1},
    {"This little creature, however has|quite a magnificent somnara.|In this somnara there are strict|rules and "
     "limitations. Unlike other",
     129, -1},
    {"Dreamers, this little one creates|an intricate world where everything|is held together by what is|known as "
     "Dream Power.",
     1, -1},
    {"This little creature is Mox.", 129, -1},
    {"And this is Mox's world.^^^^^.^^^^^.^^^^^^.|Mox's^^^^^ Somnara.", 1, -1},
    {"Mox has trapped himself in his|own Somnara, and won't be|able to wake up unless|he finds a way out!", 129, -1},
    {"What dreamt worlds will await him?", 1, -1},
    {"This begins Mox's journey....", 1, -1},
};

TEST_F(IntroTest, TellsTheStoryInOrderWithItsPausesAndFades)
{
    level.background = 0;
    IntroScene intro;
    std::vector<int> backgrounds;
    int t = 0;
    bool done = false;
    while (!done && t < 20000) {
        press_keys();
        done = intro.update();
        intro.advance_frame();
        note_messages(++t);
        if (said.size() > backgrounds.size()) backgrounds.push_back(level.background);
    }
    ASSERT_TRUE(done);
    ASSERT_EQ(said.size(), std::size(INTRO));
    for (size_t i = 0; i < said.size(); i++) {
        SCOPED_TRACE(INTRO[i].text);
        EXPECT_EQ(said[i].text, INTRO[i].text);
        EXPECT_EQ(said[i].portrait, -1);
        EXPECT_EQ(said[i].tick - (i ? said[i - 1].closed : 0), INTRO[i].wait);
        EXPECT_EQ(backgrounds[i], INTRO[i].background);
    }
    EXPECT_EQ(t - said.back().closed, 129) << "the fade to white, then the end";
}

// The pictures over the stars: each story picture opaque once its fade is
// over, the last one fading to white.
TEST_F(IntroTest, ShowsEachStoryPictureInTurn)
{
    struct Case {
        int step, fade, picture;  // picture -1: white
    } cases[] = {
        {8, 0, SYS_STORY_DREAM_WORLD}, {11, 0, SYS_STORY_MOX}, {14, 0, SYS_STORY_TRAPPED}, {17, 255, -1}};
    level.background = -1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.step);
        IntroScene intro;
        intro.step = c.step;
        intro.fade = c.fade;
        intro.draw(back_buffer);
        // Above the text box and clear of its portrait.
        const int x = 400, y = 100;
        const int shown = getpixel(back_buffer, x, y);
        if (c.picture < 0) {
            EXPECT_EQ(shown, makecol(255, 255, 255));
        } else {
            BITMAP *picture = data_bitmap(system_data, c.picture);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(shown, getpixel(picture, x, y));
        }
    }
}

// ESC ends the intro in the tick it is seen, and play does not see the press
// again: the ESC latch is set. The level gets its background back.
TEST_F(IntroTest, EscEndsItAtOnce)
{
    level.background = 5;
    static int frames;
    frames = 0;
    present_frame = [] {
        if (++frames == 300) key[KEY_ESC] = 1;
        tick_counter++;
    };
    intro_scene();
    EXPECT_EQ(frames, 301) << "the tick after the press ends it";
    EXPECT_NE(esc_latch, 0);
    EXPECT_FALSE(text_box.is_active());
    EXPECT_EQ(level.background, 5);
    key[KEY_ESC] = 0;
    esc_latch = 0;
}

} // namespace
} // namespace mox::test
