// The selection list, its scroll arrows and the confirmation window, stepped
// tick by tick with the keys a player would hold.
#include <allegro.h>
#include <gtest/gtest.h>

#include "game/core/back_buffer.h"
#include "game/core/game_state.h"
#include "game/menu/confirm_window.h"
#include "game/menu/list_window.h"
#include "game/menu/scroll_arrows.h"
#include "level/data_index.h"
#include "tests/menu/menu_fixture.h"

namespace {

std::vector<ListEntry> entries(int n)
{
    std::vector<ListEntry> list;
    for (int i = 0; i < n; i++) list.push_back({"Entry " + std::to_string(i + 1), ""});
    return list;
}

class ListWindowTest : public MenuTest {
protected:
    void open(int n, const std::string &extra = "")
    {
        list.open(entries(n), extra, "Nothing Here", true, &confirm_latch, ListEscape::through_latch);
    }
    ListWindow list;
};

TEST_F(ListWindowTest, FourEntriesFitWithoutArrowsAndTheCursorStopsOnTheLast)
{
    open(4);
    for (int i = 0; i < 5; i++) tap(list, KEY_DOWN);
    EXPECT_EQ(list.index(), 3);
    EXPECT_EQ(list.top, 0);
    EXPECT_FALSE(list.sliding());
    EXPECT_FALSE(scroll_arrows.is_visible(Arrow::down));
    EXPECT_FALSE(scroll_arrows.is_visible(Arrow::up));
    EXPECT_EQ(sounds, (std::vector<int>{SOUND_MENU_CURSOR, SOUND_MENU_CURSOR, SOUND_MENU_CURSOR}));
}

TEST_F(ListWindowTest, PassingTheFourthRowSlidesTheListOneRowIn14TicksAndKeysWaitForIt)
{
    open(5);
    EXPECT_TRUE((tick_with(list, {}), scroll_arrows.is_visible(Arrow::down)));
    for (int i = 0; i < 3; i++) tap(list, KEY_DOWN);
    press_only({KEY_DOWN});
    list.step();  // the press that starts the slide, at offset 0
    ASSERT_TRUE(list.sliding());
    int ticks = 0;
    // Down still held, Enter and Up pressed: all ignored while the list slides.
    while (list.sliding() && ticks < 100) {
        EXPECT_EQ(tick_with(list, {KEY_DOWN, KEY_ENTER, KEY_UP}).result, ListResult::nothing);
        ticks++;
    }
    EXPECT_EQ(ticks, 14);
    EXPECT_EQ(list.top, 1);
    EXPECT_EQ(list.row, 3);
    EXPECT_EQ(list.index(), 4) << "holding Down moved the cursor once";
    tick_with(list, {});
    EXPECT_TRUE(scroll_arrows.is_visible(Arrow::up));
    EXPECT_FALSE(scroll_arrows.is_visible(Arrow::down));

    // ESC is taken during a slide.
    open(6);
    for (int i = 0; i < 4; i++) tap(list, KEY_DOWN);
    ASSERT_TRUE(list.sliding());
    esc_latch = 0;
    EXPECT_EQ(tick_with(list, {KEY_ESC}).result, ListResult::cancelled);
}

TEST_F(ListWindowTest, AnExtraEntryFollowsTheEntriesAndIsChosenByItsIndex)
{
    open(2, "New Save");
    for (int i = 0; i < 4; i++) tap(list, KEY_DOWN);
    EXPECT_EQ(list.index(), 2);
    confirm_latch = 0;
    const ListChoice c = tick_with(list, {KEY_ENTER});
    EXPECT_EQ(c.result, ListResult::chosen);
    EXPECT_EQ(c.index, 2);
    EXPECT_EQ(tick_with(list, {KEY_ENTER}).result, ListResult::nothing) << "Enter acts once per press";
}

TEST_F(ListWindowTest, AnEmptyListShowsItsLabelInTheHighlightedFrameAndIgnoresUpAndDown)
{
    open(0);
    tap(list, KEY_DOWN);
    tap(list, KEY_UP);
    EXPECT_EQ(list.index(), 0);
    EXPECT_TRUE(sounds.empty());
    confirm_latch = 0;
    EXPECT_EQ(tick_with(list, {KEY_ENTER}).result, ListResult::chosen);

    // The highlighted frame stands in the first row; without an empty label
    // (the start-level window) that place shows the background.
    list.draw(back_buffer, "Title", "Subtitle");
    const int shown = getpixel(back_buffer, 320, 130 + 4);
    list.open({}, "", "", false, &confirm_latch, ListEscape::through_latch);
    list.draw(back_buffer, "Title", "Subtitle");
    EXPECT_NE(getpixel(back_buffer, 320, 130 + 4), shown);
}

TEST_F(ListWindowTest, TheCursorRowIsDrawnWithTheHighlightedFrame)
{
    open(3);
    tap(list, KEY_DOWN);
    list.draw(back_buffer, "Title", "Subtitle");
    // Same place in rows 0 and 1 (the frame's rim, left of the text).
    const int plain = getpixel(back_buffer, 320 - 200, 130 + 4);
    const int lit = getpixel(back_buffer, 320 - 200, 210 + 4);
    EXPECT_NE(plain, lit);
}

TEST_F(ListWindowTest, TheArrowsBobTogetherAndNeverDriftFromTheirRestPositions)
{
    ScrollArrows &a = scroll_arrows;
    a.show(Arrow::down);
    for (int i = 0; i < 37; i++) a.step();
    a.show(Arrow::up);  // shown in the middle of a phase
    int lowest_down = 1000, highest_down = 0;
    for (int i = 0; i < 5000; i++) {
        a.step();
        lowest_down = MIN(lowest_down, a.down_y());
        highest_down = MAX(highest_down, a.down_y());
        ASSERT_EQ(a.down_y() - ARROW_DOWN_REST_Y, ARROW_UP_REST_Y - a.up_y()) << "tick " << i;
        if (i == 2500) a.hide(Arrow::down), a.show(Arrow::down);
    }
    EXPECT_EQ(lowest_down, ARROW_DOWN_REST_Y);
    EXPECT_EQ(highest_down, ARROW_DOWN_REST_Y + 5);

    // One pixel every ten ticks.
    ScrollArrows b;
    b.show(Arrow::down);
    for (int i = 0; i < 9; i++) b.step();
    EXPECT_EQ(b.down_y(), ARROW_DOWN_REST_Y);
    b.step();
    EXPECT_EQ(b.down_y(), ARROW_DOWN_REST_Y + 1);
    b.hide(Arrow::down);
    for (int i = 0; i < 100; i++) b.step();
    EXPECT_EQ(b.displacement(), 1) << "hidden arrows stand still";
}

TEST_F(ListWindowTest, TheConfirmationTogglesWithLeftAndRightAndClosesOnAFreshEnter)
{
    ConfirmWindow w = ConfirmWindow::are_you_sure(&confirm_latch);
    w.reset();
    w.open();
    confirm_latch = -1;  // the Enter that opened it is still held
    EXPECT_EQ(tick_with(w, {KEY_ENTER}), ConfirmAnswer::none);
    EXPECT_FALSE(w.choice_is_yes()) << "opens on No";
    tap(w, KEY_LEFT);
    EXPECT_TRUE(w.choice_is_yes());
    tap(w, KEY_RIGHT);
    EXPECT_FALSE(w.choice_is_yes()) << "both keys toggle";
    tap(w, KEY_RIGHT);
    EXPECT_EQ(tick_with(w, {KEY_ESC}), ConfirmAnswer::none);
    EXPECT_TRUE(w.is_open()) << "ESC does not close it";
    EXPECT_EQ(tick_with(w, {KEY_ENTER}), ConfirmAnswer::yes);
    EXPECT_FALSE(w.is_open());
    w.open();
    EXPECT_TRUE(w.choice_is_yes()) << "opened again in the same visit, it keeps its choice";
    w.reset();
    EXPECT_FALSE(w.choice_is_yes());
}

TEST_F(ListWindowTest, TheActionKeyChoosesAndAnswersAsEnterDoes)
{
    open(3);
    tap(list, KEY_DOWN);
    const ListChoice chosen = tap(list, KEY_SPACE);
    EXPECT_EQ(chosen.result, ListResult::chosen);
    EXPECT_EQ(chosen.index, 1);

    ConfirmWindow w = ConfirmWindow::are_you_sure(&confirm_latch);
    w.reset();
    w.open();
    confirm_latch = -1;  // the press that opened it is still held
    EXPECT_EQ(tick_with(w, {KEY_SPACE}), ConfirmAnswer::none);
    tick_with(w, {});
    tap(w, KEY_LEFT);
    EXPECT_EQ(tick_with(w, {KEY_SPACE}), ConfirmAnswer::yes);
}

TEST_F(ListWindowTest, TheConfirmationFaceAndTheSelectedButtonAreDrawn)
{
    ConfirmWindow w = ConfirmWindow::are_you_sure(&confirm_latch);
    w.reset();
    clear_to_color(back_buffer, 0);
    w.draw(back_buffer);
    // Face: 300x100 around the middle; a point below the text line.
    EXPECT_EQ(getpixel(back_buffer, 320 - 140, 240 - 10), makecol(141, 147, 197));
    // Yes is at 320 - 75, No at 320 + 75: only the chosen one changes look.
    const int yes_before = getpixel(back_buffer, 320 - 75, 242), no_before = getpixel(back_buffer, 320 + 75, 242);
    w.open();
    tap(w, KEY_LEFT);
    w.draw(back_buffer);
    EXPECT_NE(getpixel(back_buffer, 320 - 75, 242), yes_before);
    EXPECT_NE(getpixel(back_buffer, 320 + 75, 242), no_before);
}

} // namespace
