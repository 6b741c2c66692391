// The lesson framework and the faults a lesson must not fall into: how a
// lesson starts, block waits holding Mox still, reproaches repeating, and the
// places where the player could be stranded.
#include <algorithm>
#include <allegro.h>
#include <gtest/gtest.h>
#include <string>

#include "game/core/audio.h"
#include "game/core/banner.h"
#include "game/core/game_state.h"
#include "game/player/play_map.h"
#include "game/player/player.h"
#include "game/script/movie.h"
#include "game/script/text_box.h"
#include "game/script/tutorial.h"
#include "level/block_animation.h"
#include "level/current_set.h"
#include "level/data_index.h"
#include "level/level.h"
#include "level/map_text.h"
#include "tests/script/play_fixture.h"

namespace mox::test {
namespace {

class TutorialTest : public PlayTest {
protected:
    // Dismisses messages until the lesson waits at the step with the box free.
    void advance_to_step(int step)
    {
        for (int i = 0; i < 100 && (tutorial_step != step || text_box.is_active()); i++) {
            if (text_box.is_active()) ASSERT_TRUE(dismiss());
            else tick();
        }
        ASSERT_EQ(tutorial_step, step);
        ASSERT_FALSE(text_box.is_active());
    }
    void hold(int k, int n)
    {
        key[k] = -1;
        ticks(n);
        key[k] = 0;
    }
};

// Facing, a step under way, a teleport and an exit survive a map load; a
// lesson cannot go on with them (lesson 2 facing left builds its blocks in
// the wrong cells, and turning is reproached).
TEST_F(TutorialTest, ALessonStartsAfreshWhateverPlayLeftBehind)
{
    load_map_for_play(first_map);
    start_banner();
    player.facing = 1;
    player.walking = -1;
    player.step_progress = 10;
    player.teleporting = -1;
    player.exit_reached = -1;
    text_box.say("left over", 0, 0, 0, 19);
    tutorial_step = 17;

    start_lesson(2);
    EXPECT_STREQ(level_dir, "data/levels/tutorial/");
    EXPECT_STREQ(first_map, "lesson2.map");
    EXPECT_STREQ(level.file_name, "lesson2.map");
    EXPECT_EQ(tutorial_lesson, 2);
    EXPECT_EQ(tutorial_step, 1);
    EXPECT_FALSE(banner_active());
    EXPECT_FALSE(text_box.is_active());
    EXPECT_EQ(player.facing, 0);
    EXPECT_EQ(player.step_progress, 0);
    EXPECT_EQ(player.walking, 0);
    EXPECT_EQ(player.teleporting, 0);
    EXPECT_EQ(player.exit_reached, 0);

    for (int wrong : {0, 5, -1}) {
        start_lesson(wrong);
        EXPECT_EQ(tutorial_lesson, 2) << wrong;
    }
}

// The rules never ask which lesson runs: its start sets what they need on
// Mox's state. In every lesson he appears without a sound; in lesson 1 alone
// the action key does nothing. Leaving the lessons gives both back.
TEST_F(TutorialTest, EachLessonSetsTheRulesMoxPlaysBy)
{
    std::vector<int> heard;
    static std::vector<int> *sink = nullptr;
    sink = &heard;
    sound_observer = [](int sample) { sink->push_back(sample); };
    for (int lesson = 1; lesson <= LESSON_COUNT; lesson++) {
        SCOPED_TRACE("lesson " + std::to_string(lesson));
        heard.clear();
        start_lesson(lesson);
        EXPECT_TRUE(player.is_fading()) << "Mox appears";
        EXPECT_EQ(std::count(heard.begin(), heard.end(), SOUND_APPEAR), 0);
        EXPECT_EQ(player.action_key_off != 0, lesson == 1);
    }
    set_tutorial_lesson(-1);
    heard.clear();
    load_map_for_play(first_map);
    EXPECT_EQ(heard, std::vector<int>{SOUND_APPEAR});
    EXPECT_EQ(player.action_key_off, 0);
    sound_observer = no_sound_observer;
}

// Lesson 1, step 6: a wrong key held in the one tick Mox passes x 160 shows
// its reproach while he walks on to 192. Once it is dismissed the step must
// still be done, since he cannot come back (left is reproached).
TEST_F(TutorialTest, AWrongKeyAsMoxPassesTheMarkDoesNotStrandHim)
{
    start_lesson(1);
    advance_to_step(6);
    key[player.keys[Action::right]] = -1;
    for (int i = 0; i < 100 && player.x != 160; i++) tick();
    ASSERT_EQ(player.x, 160);
    key[player.keys[Action::down]] = -1;
    tick();
    key[player.keys[Action::down]] = 0;
    key[player.keys[Action::right]] = 0;
    ASSERT_TRUE(text_box.is_active()) << "the reproach";
    ASSERT_TRUE(dismiss());
    ticks(40);
    EXPECT_EQ(player.x, 192);
    EXPECT_EQ(tutorial_step, 8) << "the step is done: its message has been shown";
    EXPECT_EQ(shown.back().text, "Good job! You're learning quick!");
}

// A block wait holds Mox still while the block's animation runs: keys, the
// wrong ones too, do nothing until the congratulation.
TEST_F(TutorialTest, ABlockWaitHoldsMoxStillUntilTheBlockIsDone)
{
    start_lesson(2);
    advance_to_step(6);
    hold(player.keys[Action::act], 1);
    ASSERT_EQ(level.solid_at(7, 6), CELL_STANDING_BLOCK);
    ASSERT_FALSE(block_animations.empty());
    const size_t messages = shown.size();
    key[player.keys[Action::left]] = -1;
    for (int i = 0; i < 200 && !block_animations.empty(); i++) {
        tick();
        ASSERT_EQ(player.input_enabled, 0);
        ASSERT_EQ(shown.size(), messages) << "no reproach during the animation";
    }
    tick();
    key[player.keys[Action::left]] = 0;
    EXPECT_EQ(player.facing, 0);
    EXPECT_EQ(player.input_enabled, -1);
    ASSERT_EQ(shown.size(), messages + 1);
    EXPECT_EQ(shown.back().text.substr(0, 44), "Great! You just built your first|block! Now ");
}

// A wrong key still held when its reproach is dismissed is reproached again;
// Mox never acts on it.
TEST_F(TutorialTest, AHeldWrongKeyIsReproachedAgainAndNeverReachesMox)
{
    start_lesson(2);
    advance_to_step(6);
    key[player.keys[Action::left]] = -1;
    tick();
    for (int i = 0; i < 3; i++) {
        ASSERT_TRUE(text_box.is_active());
        ASSERT_TRUE(dismiss());
    }
    key[player.keys[Action::left]] = 0;
    ASSERT_EQ(shown.size(), 5u + 4u);
    for (size_t i = 5; i < shown.size(); i++)
        EXPECT_EQ(shown[i].text, "No. Don't turn around!|Just build a block right in|front of you.");
    EXPECT_EQ(player.facing, 0);
    EXPECT_EQ(tutorial_step, 6);
}

// Lesson 3, step 10 takes Mox's keys while he falls and gives them back when
// he lands at (2, 4). On a map changed by hand the fall can end elsewhere:
// he must not be left without keys and without the menu key.
TEST_F(TutorialTest, AFallEndingAnywhereButTheMarkGivesTheKeysBack)
{
    MapFields map;
    std::string error;
    std::string text = dir.read("data/levels/src/lesson3.txt");
    ASSERT_FALSE(text.empty());
    // Without the block right of the nook Mox can walk off that way and
    // drop onto the Down Restriction Block.
    const size_t row2 = text.find("CE.@G");
    ASSERT_NE(row2, std::string::npos);
    text.replace(row2, 5, "CE.@.");
    ASSERT_TRUE(map_from_text(text, map, error)) << error;
    ASSERT_TRUE(write_map_file("data/levels/tutorial/lesson3.map", map));

    start_lesson(3);
    advance_to_step(10);
    key[player.keys[Action::right]] = -1;
    bool held_while_falling = false;
    for (int i = 0; i < 200; i++) {
        tick();
        if (player.falling) held_while_falling = held_while_falling || player.input_enabled == 0;
    }
    key[player.keys[Action::right]] = 0;
    EXPECT_TRUE(held_while_falling);
    EXPECT_EQ(player.x / 32, 4);
    EXPECT_EQ(player.y / 32, 4);
    EXPECT_EQ(tutorial_step, 10);
    EXPECT_EQ(player.input_enabled, -1);
}

// F3 stops a movie, but a lesson's demonstration plays to its end: the next
// steps depend on where it leaves Mox, and an aborted one leaves him without
// his keys.
TEST_F(TutorialTest, F3DoesNotCutALessonsMovieShort)
{
    start_lesson(1);
    tutorial_step = 22;
    tick();
    ASSERT_NE(movie.movie_playing, 0);
    key[KEY_F3] = -1;
    for (int i = 0; i < 400 && movie.movie_playing; i++) tick();
    key[KEY_F3] = 0;
    EXPECT_EQ(movie.movie_playing, 0);
    EXPECT_EQ(player.x, 9 * 32) << "at the cliff edge, where the movie ends";
    EXPECT_EQ(player.input_enabled, -1);
}

TEST_F(TutorialTest, AStepTheScriptDoesNotHaveDoesNothing)
{
    start_lesson(4);
    tutorial_step = 13;
    ticks(10);
    EXPECT_EQ(tutorial_step, 13);
    EXPECT_TRUE(shown.empty());
}

} // namespace
} // namespace mox::test
