// The game headless, for the tests of the floors above level/: the real
// datafiles, the subsystems wired as start-up wires them (the one way into a
// map among them), play reset, the text box and the back buffer made, and
// frames not shown. Its guard puts every seam back and leaves play at rest,
// so no test sees what the one before it replaced or left running.
#pragma once

#include <gtest/gtest.h>
#include <memory>

namespace mox::test {

// Saves the seams a test may replace when made, and puts them back when
// destroyed: the frame presenter, the screens play hands over to, the main
// menu's hooks, the sound and message observers and the way into a map. Then
// play is at rest: play reset, the credits and the banner off, the level
// cleared, every key up, no tick pending, the default set current.
class SeamGuard {
public:
    SeamGuard();
    ~SeamGuard();
    SeamGuard(const SeamGuard &) = delete;
    SeamGuard &operator=(const SeamGuard &) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

class HeadlessGame : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    std::unique_ptr<SeamGuard> guard_;
};

} // namespace mox::test
