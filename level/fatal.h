// The one fatal-error path of both programs: text mode, the message, then the
// program's own shutdown routine (which ends the process with status 1).
#pragma once

using ShutdownFunction = void (*)();

// Each program registers its shutdown routine at start-up. The routine must
// end the process; without one, the process simply exits with status 1.
void set_fatal_shutdown(ShutdownFunction shutdown);

// Formats the message (printf style), switches to text mode, shows it with
// allegro_message and runs the registered shutdown. Never returns.
[[noreturn]] void fatal_error(const char *format, ...) __attribute__((format(printf, 1, 2)));
