/*
 * Formats a message, leaves graphics mode to show it, and ends the process through the registered
 * shutdown routine.
 */
#include "level/fatal.h"

#include <allegro.h>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {
ShutdownFunction registered_shutdown = nullptr;
}

void set_fatal_shutdown(ShutdownFunction shutdown) { registered_shutdown = shutdown; }

void fatal_error(const char *format, ...)
{
    char message[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);

    set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    allegro_message("%s", message);
    if (registered_shutdown) registered_shutdown();
    // Reached when no routine is registered, or if one returns.
    std::exit(1);
}
