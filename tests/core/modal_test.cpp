// The one modal loop: ticks in, steps out, one frame per pass.
#include <gtest/gtest.h>

#include <string>

#include "game/core/back_buffer.h"
#include "game/core/modal.h"
#include "level/ticks.h"

namespace {

int frames_presented = 0;
void count_frame() { frames_presented++; }

class ModalTest : public testing::Test {
protected:
    void SetUp() override
    {
        frames_presented = 0;
        tick_counter = 0;
        present_frame = count_frame;
    }
    void TearDown() override
    {
        present_frame = copy_back_buffer_to_screen;
        tick_counter = 0;
    }
};

TEST_F(ModalTest, PassStepsOncePerPendingTickThenDrawsOnce)
{
    for (int pending : {0, 1, 5}) {
        int steps = 0, draws = 0, steps_at_draw = -1;
        ModalScreen s{[&] { steps++; return false; },
                      [&](BITMAP *) { draws++; steps_at_draw = steps; }};
        tick_counter = pending;
        frames_presented = 0;
        EXPECT_FALSE(modal_pass(s));
        EXPECT_EQ(steps, pending) << "pending " << pending;
        EXPECT_EQ(steps_at_draw, pending) << "the frame comes after the catch-up";
        EXPECT_EQ(draws, 1);
        EXPECT_EQ(frames_presented, 1);
        EXPECT_EQ(tick_counter.load(), 0);
    }
}

TEST_F(ModalTest, DoneStopsSteppingButUsesUpThePassTicks)
{
    int steps = 0, draws = 0;
    ModalScreen s{[&] { return ++steps == 2; }, [&](BITMAP *) { draws++; }};
    tick_counter = 4;
    EXPECT_TRUE(modal_pass(s));
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(tick_counter.load(), 0) << "time spent in the screen is not caught up afterwards";
}

// The frame step runs once per pass, whether or not ticks were pending, after
// the pass's steps and before its draw.
TEST_F(ModalTest, FrameStepRunsOncePerPassBetweenTheTicksAndTheDraw)
{
    std::string order;
    ModalScreen s{[&] { order += 's'; return false; }, [&](BITMAP *) { order += 'd'; }};
    s.frame_step = [&] { order += 'f'; };
    for (int pending : {2, 0, 1}) {
        tick_counter = pending;
        modal_pass(s);
    }
    EXPECT_EQ(order, "ssfdfdsfd");

    ModalScreen without{[] { return true; }, [](BITMAP *) {}};
    tick_counter = 1;
    EXPECT_TRUE(modal_pass(without)) << "a screen needs no frame step";
}

// run_modal waits on the counter: here each presented frame lets two ticks
// pass, as a slow frame would.
TEST_F(ModalTest, RunModalReturnsWhenTheScreenIsDone)
{
    present_frame = [] {
        frames_presented++;
        tick_counter += 2;
    };
    int steps = 0;
    ModalScreen s{[&] { return ++steps >= 7; }, [](BITMAP *) {}};
    run_modal(s);
    EXPECT_EQ(steps, 7);
    EXPECT_EQ(frames_presented, 5) << "one frame with no tick pending, then one per two ticks";
}

} // namespace
