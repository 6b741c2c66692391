// Story scenes on the headless game. A reader dismisses each message the
// moment it is complete, as a player pressing the action key.
#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/support/headless_game.h"

namespace mox::test {

class StoryTest : public HeadlessGame {
protected:
    // Before each tick: presses the action key on a finished message and
    // lets go in the next tick, which closes the box.
    void press_keys();
    // After each tick (and its frame): records a message that began or
    // closed in it.
    void note_messages(int tick);

    struct Said {
        std::string text;
        int portrait;
        int tick;        // the tick in which it began
        int closed = -1; // the tick in which the box closed it
    };
    std::vector<Said> said;

private:
    bool was_active_ = false;
};

} // namespace mox::test
