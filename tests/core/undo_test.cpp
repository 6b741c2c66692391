// Backspace in play: each press puts back the last moment Mox was at rest,
// his whole rule state and the solid layer, back to where he entered the map.
#include <allegro.h>
#include <gtest/gtest.h>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "game/core/audio.h"
#include "game/core/back_buffer.h"
#include "game/core/map_entry.h"
#include "game/player/player.h"
#include "game/player/undo_history.h"
#include "game/script/movie.h"
#include "game/script/tutorial.h"
#include "game/spine/game_loop.h"
#include "game/spine/play_screens.h"
#include "game/spine/help_keys.h"
#include "game/story/credits.h"
#include "level/cells.h"
#include "level/level.h"
#include "level/text_reader.h"
#include "level/ticks.h"
#include "tests/core/small_map.h"
#include "tests/support/headless_game.h"
#include "tests/support/test_support.h"

namespace {

std::vector<int> sounds_played;

const std::string FLOOR = "####################";

using mox::test::small_map;

struct Moment {
    MoxState mox;
    Layer solid;
};

Moment now()
{
    Moment m;
    m.mox = player.state();
    std::memcpy(m.solid, level.solid, sizeof(Layer));
    return m;
}

// Equal field by field and cell by cell, so a failure names what differs.
void expect_same(const Moment &want, const std::string &what)
{
    SCOPED_TRACE(what);
    for (const MoxField &f : MOX_FIELDS)
        if (f.at_rest != AtRest::unread) {
            EXPECT_EQ(player.*f.member, want.mox.*f.member) << f.name;
        }
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) EXPECT_EQ(level.solid[x][y], want.solid[x][y]) << "cell " << x << "," << y;
}

class UndoTest : public mox::test::SmallMapPlay {
protected:
    void SetUp() override
    {
        SmallMapPlay::SetUp();
        sounds_played.clear();
        sound_observer = [](int sample) { sounds_played.push_back(sample); };
    }

    void enter(const std::string &text, MapEntry how = MapEntry::new_game)
    {
        mox::test::enter_small_map(text, how);
        settle();
    }

    // With no key down, until Mox is at rest and a tick changes nothing (a
    // wipe and a reappearance take a few hundred ticks at most).
    static void settle()
    {
        Moment before = now();
        for (int i = 0; i < 600; i++) {
            logic_update();
            const Moment after = now();
            if (is_at_rest(after.mox) && same_for_the_rules(after.mox, before.mox) &&
                std::memcmp(after.solid, before.solid, sizeof(Layer)) == 0)
                break;
            before = after;
        }
        run_ticks(2);
        ASSERT_TRUE(is_at_rest(player.state())) << "x " << player.x << " y " << player.y << " falling "
                                                << player.falling << " walking " << player.walking << " fading "
                                                << player.fading << " turn " << player.turn_counter;
    }

    // Holds the keys for the ticks given, releases them and waits for rest.
    static void hold(std::initializer_list<int> keys, int ticks)
    {
        for (int k : keys) key[k] = 1;
        run_ticks(ticks);
        for (int k : keys) key[k] = 0;
        settle();
    }

    static void press_backspace()
    {
        key[KEY_BACKSPACE] = 1;
        logic_update();
        key[KEY_BACKSPACE] = 0;
        logic_update();
    }
};

// Each case plays its moves; after each the moment at rest is kept, and
// Backspace must then walk back through every one of them to the start.
TEST_F(UndoTest, EachPressPutsBackThePreviousRestExactlyBackToTheStart)
{
    using Moves = std::function<void()>;
    struct Case {
        const char *name;
        std::string map;
        std::vector<Moves> moves;
    } cases[] = {
        {"walks", small_map({"", FLOOR, ""}),
         {[] { hold({KEY_RIGHT}, 16); }, [] { hold({KEY_RIGHT}, 32); }, [] { hold({KEY_LEFT}, 3); }}},
        {"builds and destroys a Standing Block", small_map({"", FLOOR, ""}),
         {[] { hold({KEY_SPACE}, 2); }, [] { hold({KEY_SPACE}, 2); }}},
        {"builds and destroys a Down Block", small_map({"", "##..#####", ""}),
         {[] { hold({KEY_DOWN, KEY_SPACE}, 2); }, [] { hold({KEY_RIGHT}, 16); },
          [] { hold({KEY_LEFT}, 16); }, [] { hold({KEY_RIGHT}, 3); }, [] { hold({KEY_DOWN, KEY_SPACE}, 2); }}},
        {"rises on an Up Block and destroys it", small_map({"", FLOOR, ""}),
         {[] { hold({KEY_UP, KEY_SPACE}, 2); }, [] { hold({KEY_UP, KEY_SPACE}, 2); }}},
        {"falls off a ledge", small_map({"##", "", "", FLOOR}, "start: 1 10"),
         {[] { hold({KEY_RIGHT}, 16); }, [] { hold({KEY_RIGHT}, 16); }}},
        {"teleports", small_map({"", FLOOR, ""}, "teleport: 3 12 -> 10 5"),
         {[] { hold({KEY_RIGHT}, 32); }, [] { hold({KEY_LEFT}, 40); }}},
        {"crumbles a block", small_map({"", "##%#####", ""}),
         {[] { hold({KEY_RIGHT}, 16); }, [] { hold({KEY_RIGHT}, 32); }}},
        {"falls off the map", small_map({"", "#.##################", ""}, "start: 2 12"),
         {[] { hold({KEY_RIGHT}, 16); }, [] { hold({KEY_SPACE}, 2); }, [] { hold({KEY_LEFT}, 10); },
          [] { hold({KEY_LEFT}, 2); }}},
        {"restarts", small_map({"", FLOOR, ""}),
         {[] { hold({KEY_RIGHT}, 16); }, [] { hold({KEY_SPACE}, 2); }, [] { hold({KEY_R}, 2); }}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        enter(c.map);
        std::vector<Moment> seen = {now()};
        for (const Moves &move : c.moves) {
            move();
            const Moment after = now();
            ASSERT_FALSE(same_for_the_rules(after.mox, seen.back().mox) &&
                         std::memcmp(after.solid, seen.back().solid, sizeof(Layer)) == 0)
                << "move " << seen.size() << " changed nothing";
            seen.push_back(after);
        }
        const GameStats stats = player.stats;
        for (size_t i = seen.size() - 1; i-- > 0;) {
            press_backspace();
            expect_same(seen[i], "back to moment " + std::to_string(i));
            run_ticks(30);
            expect_same(seen[i], "and Mox stays there");
        }
        sounds_played.clear();
        press_backspace();
        expect_same(seen[0], "nothing before the start");
        EXPECT_EQ(sounds_played, std::vector<int>{2}) << "the refusal sound";
        EXPECT_EQ(player.stats.restarts, stats.restarts) << "an undo is no restart";
        EXPECT_EQ(player.stats.steps_taken, stats.steps_taken) << "nor a step taken back";
        EXPECT_EQ(player.stats.blocks_created, stats.blocks_created);
    }
}

// Pressed while Mox walks, falls or rises, Backspace stops it and puts back
// where it began; held, it takes back one moment only.
TEST_F(UndoTest, APressMidMoveTakesBackThatMoveAndAHeldKeyOnlyOne)
{
    enter(small_map({"", FLOOR, ""}));
    hold({KEY_RIGHT}, 16);
    const Moment rest = now();
    key[KEY_RIGHT] = 1;
    run_ticks(8);
    key[KEY_RIGHT] = 0;
    ASSERT_NE(player.x, rest.mox.x);
    key[KEY_BACKSPACE] = 1;
    run_ticks(60);
    expect_same(rest, "the half step is gone, and holding the key did no more");
    key[KEY_BACKSPACE] = 0;
    logic_update();
    press_backspace();
    EXPECT_EQ(player.x, 32) << "a new press goes on to the start";
}

TEST_F(UndoTest, ANewMapStartsANewHistory)
{
    enter(small_map({"", FLOOR, ""}));
    hold({KEY_RIGHT}, 16);
    hold({KEY_RIGHT}, 16);
    enter(small_map({"", FLOOR, ""}, "start: 5 12"), MapEntry::next_level);
    EXPECT_EQ(undo_history.size(), 1u);
    press_backspace();
    EXPECT_EQ(player.x, 5 * TILE_SIZE);
}

// Not where the play is not the player's own or Mox is leaving the map.
TEST_F(UndoTest, OffInLessonsMoviesTheCreditsAndWhileMoxLeaves)
{
    struct Case {
        const char *name;
        std::function<void()> set;
    } cases[] = {
        {"a lesson", [] { set_tutorial_lesson(2); }},
        {"a movie", [] { movie.movie_playing = -1; }},
        {"the credits", [] { credits.running = -1; }},
        {"the credits level", [] { copy_text(level.file_name, sizeof level.file_name, CREDITS_MAP); }},
        {"a restart's vanish", [] { level.restart_pending = -1; }},
        {"the exit", [] { player.exit_reached = -1; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        enter(small_map({"", FLOOR, ""}));
        ASSERT_TRUE(help_allowed());
        c.set();
        EXPECT_FALSE(help_allowed());
        set_tutorial_lesson(-1);
        movie.movie_playing = 0;
        credits.running = 0;
        level.restart_pending = 0;
        player.exit_reached = 0;
    }
}

// A binding that takes Backspace wins: the key does what it is bound to.
TEST_F(UndoTest, ABindingOnBackspaceWinsAndUndoIsOff)
{
    enter(small_map({"", FLOOR, ""}));
    hold({KEY_RIGHT}, 16);
    player.keys[Action::left] = KEY_BACKSPACE;
    EXPECT_FALSE(fixed_key_free(KEY_BACKSPACE));
    press_backspace();
    settle();
    EXPECT_EQ(player.x, 64) << "not taken back";
    EXPECT_EQ(player.facing, 1) << "a short press of walk left turned Mox";
}

} // namespace
