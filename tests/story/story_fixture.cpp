/*
 * Drives the action key from the text box's state and logs messages from changes in that box's
 * activity between calls.
 */
#include "tests/story/story_fixture.h"

#include <allegro.h>

#include "game/player/player.h"
#include "game/script/text_box.h"

namespace mox::test {

void StoryTest::press_keys()
{
    volatile char &action = key[player.keys[Action::act]];
    // While the message stays finished this gives 1, 0, 1, 0 on successive calls.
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
