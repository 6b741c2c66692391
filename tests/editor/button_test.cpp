// EditorButton: when a press over a button becomes a click.
#include <allegro.h>
#include <gtest/gtest.h>

#include "editor/editor_button.h"

namespace {

struct Step {
    // buttons is copied to mouse_b, where bit 0 is the left button: 1 is held, 0 is up.
    int x, y, buttons;
    bool click;  // expected result of clicked() on this tick
};

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        image = create_bitmap(32, 32);
        // One bitmap serves all three looks, since the tests ask look() and never compare pixels.
        button = EditorButton(image, image, image);
        button.place(100, 100);  // inside: 101..131 on both axes
    }
    void TearDown() override { destroy_bitmap(image); }

    // One tick as the editor runs it: every look first, then the click.
    bool tick(int x, int y, int buttons)
    {
        mouse_x = x;
        mouse_y = y;
        mouse_b = buttons;
        button.update_look();
        return button.clicked();
    }

    // The button keeps its state between calls, so a second run carries on from the last tick of
    // the first.
    void run(const std::vector<Step> &steps)
    {
        for (size_t i = 0; i < steps.size(); i++)
            EXPECT_EQ(tick(steps[i].x, steps[i].y, steps[i].buttons), steps[i].click) << "tick " << i;
    }

    BITMAP *image = nullptr;
    EditorButton button;
};

TEST_F(ButtonTest, PressAndReleaseInsideClicksOnRelease)
{
    run({{50, 50, 0, false}, {110, 110, 0, false}, {110, 110, 1, false}, {110, 110, 1, false}, {110, 110, 0, true},
         {110, 110, 0, false}});
}

TEST_F(ButtonTest, PressThatBeganOutsideNeverClicks)
{
    // The button is already down on arrival at 110,110, so the release on the fourth tick gives no
    // click.
    run({{50, 50, 1, false}, {110, 110, 1, false}, {115, 115, 1, false}, {110, 110, 0, false}});
    // The release armed it: the next real press and release clicks.
    run({{110, 110, 1, false}, {110, 110, 0, true}});
}

TEST_F(ButtonTest, DragOutAndBackInStillClicks)
{
    // Leaving for 200,200 while held does not cancel the press, so the release back inside still
    // counts.
    run({{110, 110, 0, false}, {110, 110, 1, false}, {200, 200, 1, false}, {110, 110, 1, false},
         {110, 110, 0, true}});
}

TEST_F(ButtonTest, ReleasedOutsideAfterDragOutDoesNotClick)
{
    // The release at 200,200 ends the press, so coming back with the button up brings no late
    // click.
    run({{110, 110, 0, false}, {110, 110, 1, false}, {200, 200, 1, false}, {200, 200, 0, false},
         {110, 110, 0, false}});
}

TEST_F(ButtonTest, BorderPixelsAreOutside)
{
    // Each point misses on one axis only. The 32-pixel image placed at 100 spans 100 to 131, yet
    // 100 counts as outside, just as 132 does.
    for (auto [x, y] : {std::pair{100, 110}, {132, 110}, {110, 100}, {110, 132}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        run({{x, y, 0, false}, {x, y, 1, false}, {x, y, 0, false}});
        EXPECT_EQ(button.look(), EditorButton::Look::normal);
    }
    run({{101, 131, 0, false}, {101, 131, 1, false}, {101, 131, 0, true}});
}

TEST_F(ButtonTest, LookFollowsPointerAndButton)
{
    // Click results are ignored here; only the look left by each tick matters.
    tick(50, 50, 0);
    EXPECT_EQ(button.look(), EditorButton::Look::normal);
    tick(110, 110, 0);
    EXPECT_EQ(button.look(), EditorButton::Look::hover);
    tick(110, 110, 1);
    EXPECT_EQ(button.look(), EditorButton::Look::pressed);
}

} // namespace
