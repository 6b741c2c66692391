#include "level/stop_signals.h"

#include <csignal>
#include <thread>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t stop_flag = 0;
StopFunction stop_routine = nullptr;
std::thread::id main_thread;  // where the stop routine may run

// Async-signal-safe only: a flag and an alarm. A second signal, or the alarm
// of a main thread that never came back to its loop, ends the process here.
void on_stop_signal(int)
{
    if (stop_flag) _exit(1);
    stop_flag = 1;
    alarm(STOP_GRACE_SECONDS);
}

void on_grace_over(int) { _exit(1); }

void handle(int signal_number, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number, &action, nullptr);
}

} // namespace

void install_stop_signals(StopFunction stop)
{
    stop_routine = stop;
    main_thread = std::this_thread::get_id();
    handle(SIGTERM, on_stop_signal);
    handle(SIGINT, on_stop_signal);
    handle(SIGALRM, on_grace_over);
}

void request_stop() { stop_flag = 1; }

bool stop_requested() { return stop_flag != 0; }

void act_on_stop_request()
{
    if (!stop_flag || !stop_routine || std::this_thread::get_id() != main_thread) return;
    stop_routine();
}
