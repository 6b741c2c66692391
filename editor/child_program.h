// The other programs the editor runs beside itself (the game, the solver).
// Each is found beside the editor's own executable, else on PATH, and started
// with fork and execv from an argument vector, never through a shell: its
// arguments are paths, which are outside input. The editor's loop looks at
// each child once a tick without waiting for it.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// The program `name` in the folder of the running executable, else the first
// on PATH; empty when there is none.
std::string find_program(const char *name);

// The program `name` in folder (an executable regular file), else the first
// in the colon-separated search list; empty when there is none.
std::string find_program_in(const char *name, const std::string &folder, const char *search);

// Starts path with the given arguments (argv[0] is path) in the editor's
// working folder. Its standard output and error go to output_path when it
// is given (created or emptied), else where the editor's go. 0 when it could
// not be started.
pid_t start_program(const std::string &path, const std::vector<std::string> &args,
                    const std::string &output_path = "");

// True once the child has ended and been reaped; its exit status in status,
// or -1 when a signal ended it. Never waits.
bool child_ended(pid_t pid, int &status);

// Asks the child to end (SIGTERM), gives it grace_ms to do so, then ends it
// for good (SIGKILL); it is reaped before this returns.
void end_child(pid_t pid, int grace_ms);
