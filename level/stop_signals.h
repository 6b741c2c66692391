// Stopping on request: SIGTERM and SIGINT end either program through its own
// shutdown, at any moment, with status 0.
//
// Allegro's own handlers shut the library down inside the signal handler,
// which deadlocks when the signal arrives while the main thread holds the
// screen lock. Ours only raise a flag; the programs' loops see it while they
// wait for the next tick and run the stop routine there, on the main thread.
// Where the main thread is blocked elsewhere (a message box, the file
// selector), the process ends by itself a few seconds later.
//
// While Allegro starts, its handlers are in place and it is connecting to the
// display: a signal then would land in them. So the programs block both
// signals before the library starts, and a signal that came meanwhile waits
// until ours are in place. A message window that the program opened (Allegro
// runs xmessage as a child) closes when the program ends, however it ends.
#pragma once

using StopFunction = void (*)();

// The first thing each program does: holds back SIGTERM and SIGINT (also in
// every thread the library starts from here on) and has every child process
// ended with the program.
void block_stop_signals();

// Replaces the handlers of SIGTERM and SIGINT (call after install_allegro,
// which installs Allegro's), then lets through what block_stop_signals held
// back. stop must end the process.
void install_stop_signals(StopFunction stop);

// Asks for the same stop from the program itself (the game's window close
// button, whose callback runs on another thread); no grace period applies.
void request_stop();

// A stop was asked for and not yet acted on.
bool stop_requested();

// Runs the stop routine when a stop was asked for; returns otherwise.
void act_on_stop_request();

// Seconds a blocked main thread gets before the process ends without it.
constexpr unsigned STOP_GRACE_SECONDS = 3;
