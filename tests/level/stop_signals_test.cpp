// A stop asked for is acted on by the thread that installed the handlers
// only, even when another thread (Allegro's timer calling a GUI hook) asks
// first.
#include <gtest/gtest.h>

#include <thread>
#include <unistd.h>

#include "level/stop_signals.h"

namespace {

std::thread::id installing_thread;

// Ends the process with 7 on the installing thread, 9 on any other.
void stop_here() { _exit(std::this_thread::get_id() == installing_thread ? 7 : 9); }

TEST(StopSignals, OnlyTheInstallingThreadRunsTheStop)
{
    EXPECT_EXIT(
        {
            installing_thread = std::this_thread::get_id();
            install_stop_signals(stop_here);
            request_stop();
            std::thread other([] { act_on_stop_request(); });
            other.join();
            act_on_stop_request();
            _exit(0);
        },
        testing::ExitedWithCode(7), "");
}

} // namespace
