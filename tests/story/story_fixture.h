// Story scenes headless: the game's datafiles, a fresh play state, the text
// box and the back buffer; frames are not shown. A reader dismisses each
// message the moment it is complete, as a player pressing the action key.
#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mox::test {

class StoryTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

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
