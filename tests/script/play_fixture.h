// Play through the real game loop, headless: every tick is one pass of the
// main loop (the lesson script, the text box, Mox, the movie, the level, then
// the text box's typing and one frame), with the screens play hands over to
// replaced by counters.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/headless_game.h"
#include "tests/support/test_support.h"

namespace mox::test {

struct ShownMessage {
    std::string text;
    int portrait = -1;
    bool operator==(const ShownMessage &o) const { return text == o.text && portrait == o.portrait; }
};
std::ostream &operator<<(std::ostream &out, const ShownMessage &m);

class PlayTest : public HeadlessGame {
protected:
    void SetUp() override;

    // One pass of the main loop with one tick pending; records a message the
    // text box has just begun.
    void tick();
    void ticks(int n);
    // Ticks until the box has typed its whole message (at most limit ticks).
    bool type_out(int limit = 3000);
    // Presses the action key on a finished message and releases it, then
    // ticks until the box has closed, and once more.
    bool dismiss();

    // Plays a key script written as text, one command a line (';' starts a
    // comment):
    //   say P TEXT   the next message shown is TEXT with portrait P (-1 for
    //                none); it is typed out and dismissed with the action key
    //   KEYS N       holds KEYS ("up", "down", "left", "right", "action"
    //                joined by '+', or "wait" for none) for N ticks, then
    //                lets go
    //   idle         ticks until no movie plays and Mox stands still
    //   at X Y       Mox's cell is (X, Y)
    //   step N       the lesson is at step N
    //   exit         ticks until the lesson has been left for the main menu
    // A failure names the line and stops the script. Returns the messages
    // the script expects, in order.
    std::vector<ShownMessage> play_script(const std::string &script);

    std::vector<ShownMessage> shown;  // every message begun, in order
    int menu_openings = 0;
    ScratchDir dir;

private:
    bool was_active_ = false;
};

} // namespace mox::test
