// H in play: the next move of a shortest way to the exit, searched beside
// the game loop from the moment Mox stands still; the text box when there
// is no way or none was found in time; the mark over Mox after a move that
// lost the way.
#include <allegro.h>
#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "game/core/back_buffer.h"
#include "game/core/map_entry.h"
#include "game/help/hint_search.h"
#include "game/help/hint_view.h"
#include "game/help/play_help.h"
#include "game/player/player.h"
#include "game/script/text_box.h"
#include "game/solver/rest_solve.h"
#include "game/spine/game_loop.h"
#include "game/spine/play_screens.h"
#include "level/cells.h"
#include "level/data_index.h"
#include "level/level.h"
#include "level/text_reader.h"
#include "level/ticks.h"
#include "tests/core/small_map.h"
#include "tests/support/headless_game.h"
#include "tests/support/test_support.h"

namespace {

using namespace std::chrono_literals;

using mox::test::small_map;

// Mox at (1, 10) on ground with a pit at column 3 whose floor forbids every
// block: walking right twice drops him in for good. A Down Block built from
// (2, 10) bridges it on the way to the exit at (6, 10).
const std::string PIT_MAP = small_map({"", "###.####", "..#!#", "", ""}, "start: 1 10\nexit: 6 10");

std::atomic<bool> slow_search_ran{false};

// Runs until cancelled, as a search of a huge map would.
RestAnswer search_until_cancelled(const MoxState &, const Level &, const SearchLimits &limits)
{
    slow_search_ran = true;
    while (!limits.cancel->load()) std::this_thread::sleep_for(1ms);
    return RestAnswer{};
}

std::atomic<int> searches{0};

RestAnswer counted_search(const MoxState &mox, const Level &map, const SearchLimits &limits)
{
    searches++;
    return solve_from_rest(mox, map, limits);
}

RestAnswer search_not_deciding(const MoxState &, const Level &, const SearchLimits &) { return RestAnswer{}; }

class HintTest : public mox::test::SmallMapPlay {
protected:
    void SetUp() override
    {
        SmallMapPlay::SetUp();
        slow_search_ran = false;
    }
    void TearDown() override
    {
        stop_help();
        forget_help(false);
        hint_solver = solve_from_rest;
        SmallMapPlay::TearDown();
    }

    void enter(const std::string &text, MapEntry how = MapEntry::new_game)
    {
        mox::test::enter_small_map(text, how);
        run_ticks(60);  // Mox has appeared
    }

    static void press(int scancode, int ticks = 1)
    {
        key[scancode] = 1;
        run_ticks(ticks);
        key[scancode] = 0;
        run_ticks(1);
    }

    // Ticks, with the worker given time, until cond holds or 5 s pass.
    template <class Cond> static bool tick_until(Cond cond)
    {
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (std::chrono::steady_clock::now() < end) {
            logic_update();
            if (cond()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }
};

// The first move of the shortest way, as the hint draws it: where to walk,
// which block to build and where.
TEST_F(HintTest, TheHintIsTheFirstMoveOfAShortestWay)
{
    struct Case {
        const char *name;
        std::string map;
        HintPicture::Kind kind;
        int cell_x, cell_y, code;
    } cases[] = {
        {"walk right to the exit", small_map({"", "####################", ""}, "start: 1 12\nexit: 4 12"),
         HintPicture::Kind::walk, 2, 12, 0},
        {"walk left, against his facing", small_map({"", "####################", ""}, "start: 6 12\nexit: 2 12"),
         HintPicture::Kind::walk, 5, 12, 0},
        {"bridge the gap first", small_map({"", "##.#####", ""}, "start: 1 12\nexit: 5 12"),
         HintPicture::Kind::build, 2, 13, CELL_DOWN_BLOCK},
        {"a wall of Standing Blocks: destroy the lower", small_map({"..S", "..S", "####################", ""},
                                                                   "start: 1 12\nexit: 3 12"),
         HintPicture::Kind::destroy, 2, 12, CELL_EMPTY},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        enter(c.map);
        press(KEY_H);
        ASSERT_TRUE(tick_until([] { return shown_hint() != nullptr; }));
        const HintPicture shown = *shown_hint();
        EXPECT_EQ(shown.kind, c.kind);
        EXPECT_EQ(shown.cell_x, c.cell_x);
        EXPECT_EQ(shown.cell_y, c.cell_y);
        if (c.kind != HintPicture::Kind::walk) {
            EXPECT_EQ(shown.code, c.code);
        }
        EXPECT_FALSE(text_box.is_active());
        // Played, that move leaves a way one move shorter: it was the first
        // move of a shortest way.
        const RestAnswer before = solve_from_rest(player.state(), level, SearchLimits{});
        ASSERT_EQ(before.verdict, RestVerdict::moves);
        Board board{player.state(), level};
        int ticks = 0;
        ASSERT_EQ(play_move(board, before.steps.front().move, ticks, nullptr), End::rest);
        const RestAnswer after = solve_from_rest(board.mox, board.level, SearchLimits{});
        ASSERT_EQ(after.verdict, RestVerdict::moves);
        EXPECT_EQ(after.steps.size() + 1, before.steps.size());
        EXPECT_EQ(hint_picture(player.state(), before.steps.front()).kind, shown.kind);
        forget_help(false);
    }
}

TEST_F(HintTest, NoWayOutSaysSoInTheTextBoxWithMoxsPortrait)
{
    enter(PIT_MAP);
    press(KEY_RIGHT, 40);  // two cells: into the pit
    run_ticks(60);
    press(KEY_H);
    ASSERT_TRUE(tick_until([] { return text_box.is_active(); }));
    EXPECT_EQ(text_box.text_copy, "There is no way to the exit from here.|Backspace takes back a move,|R restarts.");
    EXPECT_EQ(text_box.portrait, PORTRAIT_NEUTRAL);
    EXPECT_FALSE(shown_hint() != nullptr);
}

TEST_F(HintTest, ASearchThatDoesNotDecideSaysThat)
{
    hint_solver = search_not_deciding;
    enter(PIT_MAP);
    press(KEY_H);
    ASSERT_TRUE(tick_until([] { return text_box.is_active(); }));
    EXPECT_EQ(text_box.text_copy, help_message(NOT_DECIDED_TEXT, true, "R"));
}

// Every message fits the box, which does not wrap: no line wider than the
// text layer, no more lines than it is high. The longest key name stands
// for the restart key.
TEST_F(HintTest, EveryMessageFitsTheBox)
{
    ASSERT_NE(text_box.text_layer, nullptr);
    for (const char *found : {NO_WAY_TEXT, NOT_DECIDED_TEXT})
        for (bool undo_on : {true, false}) {
            std::string rest = help_message(found, undo_on, "KEY PAD ENTER");
            int lines = 0;
            for (size_t bar = 0; bar != std::string::npos; lines++) {
                bar = rest.find('|');
                const std::string line = rest.substr(0, bar);
                EXPECT_LE(text_length(text_box.text_font, line.c_str()), text_box.text_layer->w - 10) << line;
                rest = bar == std::string::npos ? "" : rest.substr(bar + 1);
            }
            EXPECT_LE(5 + lines * text_height(text_box.text_font), text_box.text_layer->h) << found;
        }
}

// Asked while Mox walks, the hint waits until he stands still and then
// answers for where he stands.
TEST_F(HintTest, AskedWhileMoxWalksTheHintWaitsForRest)
{
    enter(small_map({"", "####################", ""}, "start: 1 12\nexit: 6 12"));
    key[KEY_RIGHT] = 1;
    run_ticks(4);
    key[KEY_H] = 1;
    run_ticks(1);
    key[KEY_RIGHT] = 0;
    key[KEY_H] = 0;
    EXPECT_TRUE(hint_waiting());
    EXPECT_FALSE(help_searching()) << "no search while he walks";
    ASSERT_TRUE(tick_until([] { return shown_hint() != nullptr; }));
    EXPECT_EQ(player.x, 2 * TILE_SIZE) << "the step ended first";
}

// After a hint in this map, a move that loses the way shows the mark within
// a second; Backspace takes the move and the mark away.
TEST_F(HintTest, AMoveThatLosesTheWayIsMarkedOnceAHintWasAsked)
{
    enter(PIT_MAP);
    press(KEY_H);
    ASSERT_TRUE(tick_until([] { return shown_hint() != nullptr; }));
    press(KEY_RIGHT, 40);
    const auto moved = std::chrono::steady_clock::now();
    ASSERT_TRUE(tick_until([] { return dead_end_marked(); }));
    EXPECT_LT(std::chrono::steady_clock::now() - moved, 3s) << "ticks ran unpaced here; in play: within a second";
    EXPECT_EQ(player.y, 11 * TILE_SIZE) << "in the pit";

    key[KEY_BACKSPACE] = 1;
    run_ticks(1);
    key[KEY_BACKSPACE] = 0;
    run_ticks(1);
    EXPECT_FALSE(dead_end_marked());
}

// Each move of the way found is answered at once: following the hints, or
// moving along the way with the warnings on, needs no new search.
TEST_F(HintTest, MomentsOnTheWayFoundAreAnsweredWithoutASearch)
{
    hint_solver = counted_search;
    searches = 0;
    enter(PIT_MAP);
    press(KEY_H);
    ASSERT_TRUE(tick_until([] { return shown_hint() != nullptr; }));
    EXPECT_EQ(shown_hint()->kind, HintPicture::Kind::walk);
    press(KEY_RIGHT, 16);
    run_ticks(30);
    EXPECT_FALSE(help_searching());
    press(KEY_H);
    ASSERT_NE(shown_hint(), nullptr) << "answered in the tick H was pressed";
    EXPECT_EQ(shown_hint()->kind, HintPicture::Kind::build);
    EXPECT_EQ(shown_hint()->code, CELL_DOWN_BLOCK);
    EXPECT_EQ(searches, 1);
}

TEST_F(HintTest, WithoutAHintAskedNoMoveIsSearched)
{
    enter(PIT_MAP);
    press(KEY_RIGHT, 40);
    run_ticks(120);
    EXPECT_FALSE(help_searching());
    EXPECT_FALSE(dead_end_marked());
}

// A way into a map, ESC and the shutdown stop a running search at once; its
// answer never shows.
TEST_F(HintTest, ARunningSearchIsCancelledByEveryWayIntoAMap)
{
    hint_solver = search_until_cancelled;
    for (MapEntry how : {MapEntry::restart, MapEntry::new_game, MapEntry::loaded_game}) {
        enter(PIT_MAP);
        press(KEY_H);
        ASSERT_TRUE(tick_until([] { return help_searching(); }));
        const auto start = std::chrono::steady_clock::now();
        enter_map(how, "t.map");
        EXPECT_FALSE(help_searching());
        EXPECT_FALSE(hint_waiting());
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    }
    EXPECT_TRUE(slow_search_ran);
    press(KEY_H);
    ASSERT_TRUE(tick_until([] { return help_searching(); }));
    stop_help();
    EXPECT_FALSE(help_searching());
}

// H is fixed: bound to an action, it does that and asks nothing.
TEST_F(HintTest, ABindingOnHWinsAndHintsAreOff)
{
    enter(small_map({"", "####################", ""}, "start: 1 12\nexit: 6 12"));
    player.keys[Action::right] = KEY_H;
    press(KEY_H);
    EXPECT_FALSE(hint_waiting());
    EXPECT_FALSE(help_searching());
}

// The hint over the level: the arrow in the cell to walk into, the ghost of
// the block to build, in the hint's colour over a black background.
TEST_F(HintTest, TheHintIsDrawnWhereItPoints)
{
    ASSERT_TRUE(mox::test::load_game_data());
    BITMAP *target = create_bitmap(640, 480);
    ASSERT_NE(target, nullptr);
    struct Case {
        HintPicture hint;
        int cx, cy;
    } cases[] = {
        {{HintPicture::Kind::walk, 3, 5, 0, 4, 5, 0, 4, 5, "Hint: walk right"}, 4, 5},
        {{HintPicture::Kind::build, 3, 5, 0, 4, 6, CELL_DOWN_BLOCK, 3, 5, "Hint: build"}, 4, 6},
        {{HintPicture::Kind::destroy, 3, 5, 0, 4, 5, CELL_EMPTY, 3, 5, "Hint: destroy"}, 4, 5},
    };
    for (const Case &c : cases) {
        clear_to_color(target, 0);
        draw_hint(target, c.hint);
        int lit = 0, elsewhere = 0;
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++) {
                if (getpixel(target, x, y) == 0) continue;
                const bool in_cell = x / TILE_SIZE == c.cx && y / TILE_SIZE == c.cy;
                const bool caption = y < 20;
                in_cell ? lit++ : elsewhere += !caption;
            }
        EXPECT_GT(lit, 100) << c.hint.caption;
        EXPECT_EQ(elsewhere, 0) << c.hint.caption;
    }
    destroy_bitmap(target);
}

} // namespace
