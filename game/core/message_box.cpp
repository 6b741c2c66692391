/*
 * Formats a message, reports it to the observer and shows it through Allegro, then drops ticks and
 * marks held keys.
 */
#include "game/core/message_box.h"

#include <allegro.h>
#include <cstdarg>
#include <cstdio>

#include "game/core/key_handover.h"
#include "level/ticks.h"

void no_message_observer(const char *) {}

void (*message_observer)(const char *text) = no_message_observer;

void show_message(const char *format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 1023 characters and a terminator.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    message_observer(text);
    allegro_message("%s", text);
    drop_ticks();
    hand_over_keys();
}
