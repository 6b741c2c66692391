#include "level/stop_signals.h"

#include <csignal>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t stop_flag = 0;
StopFunction stop_routine = nullptr;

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

sigset_t stop_signal_set()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}

pid_t program_pid = 0;

// Runs in every child just after fork (Allegro forks xmessage for a message
// box): the child is sent SIGTERM when the program ends, so no message
// window outlives it. System calls only, as a forked child of a threaded
// program must.
void end_child_with_program()
{
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != program_pid) _exit(1);  // the program ended before the line above
    const sigset_t set = stop_signal_set();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);  // a child started during start-up can be stopped
}

} // namespace

void block_stop_signals()
{
    const sigset_t set = stop_signal_set();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    program_pid = getpid();
    static const bool registered = pthread_atfork(nullptr, nullptr, end_child_with_program) == 0;
    (void)registered;
}

void install_stop_signals(StopFunction stop)
{
    stop_routine = stop;
    handle(SIGTERM, on_stop_signal);
    handle(SIGINT, on_stop_signal);
    handle(SIGALRM, on_grace_over);
    const sigset_t set = stop_signal_set();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

void request_stop() { stop_flag = 1; }

bool stop_requested() { return stop_flag != 0; }

void act_on_stop_request()
{
    if (!stop_flag || !stop_routine) return;
    stop_routine();
}
