#include "tests/story/story_fixture.h"

#include <allegro.h>

#include "game/core/back_buffer.h"
#include "game/core/block_strips.h"
#include "game/core/startup.h"
#include "game/player/player.h"
#include "game/script/play_state.h"
#include "game/script/text_box.h"
#include "game/story/credits.h"
#include "level/ticks.h"
#include "tests/support/test_support.h"

namespace mox::test {

void StoryTest::SetUp()
{
    ASSERT_TRUE(load_game_data());
    compute_block_strip_frames();
    reset_play_state();
    wire_subsystems();
    text_box.init();
    rest_credits();
    create_back_buffer();
    present_frame = [] {};
    tick_counter = 0;
}

void StoryTest::TearDown()
{
    reset_play_state();
    rest_credits();
    text_box.destroy();
    destroy_back_buffer();
    present_frame = copy_back_buffer_to_screen;
    tick_counter = 0;
}

void StoryTest::press_keys()
{
    volatile char &action = key[player.keys[Action::act]];
    action = text_box.finished && !action ? 1 : 0;
}

void StoryTest::note_messages(int tick)
{
    const bool active = text_box.is_active();
    if (active && !was_active_) said.push_back({text_box.text_copy, text_box.portrait, tick});
    if (!active && was_active_ && !said.empty()) said.back().closed = tick;
    was_active_ = active;
}

} // namespace mox::test
