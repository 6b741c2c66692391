// Each lesson played from its first message to its exit through the real
// main loop, from a key script: every message in order, every reproach once.
#include <allegro.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "game/core/game_state.h"
#include "game/player/player.h"
#include "game/script/tutorial.h"
#include "tests/script/play_fixture.h"

namespace mox::test {
namespace {

class LessonTest : public PlayTest, public ::testing::WithParamInterface<int> {};

std::string read_fixture(const std::string &name)
{
    std::ifstream in(repo_path("tests/fixtures/lessons/" + name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_P(LessonTest, PlaysThroughWithEveryMessageInOrder)
{
    const int lesson = GetParam();
    const std::string script = read_fixture("lesson" + std::to_string(lesson) + ".txt");
    ASSERT_FALSE(script.empty());
    // As a level left half-way may leave Mox: facing left, half a step done.
    player.facing = 1;
    player.step_progress = 10;
    start_lesson(lesson);
    const std::vector<ShownMessage> expected = play_script(script);
    EXPECT_EQ(shown, expected);
    EXPECT_GT(menu_openings, 0) << "the exit leads to the main menu";
}

INSTANTIATE_TEST_SUITE_P(Lessons, LessonTest, ::testing::Values(1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int> &lesson) { return "Lesson" + std::to_string(lesson.param); });

} // namespace
} // namespace mox::test
