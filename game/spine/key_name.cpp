/*
 * Turns a scancode into a display string by testing four ranges of Allegro scancodes in turn and
 * indexing a table with the distance from the start of the range. The strings are literals, so a
 * caller may keep the pointer but must not free it. A code in none of the ranges gives "ERROR",
 * not null.
 */
#include "game/spine/key_name.h"

#include <allegro.h>

namespace {

const char *const LOWER[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                             "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
const char *const UPPER[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                             "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
const char *const DIGITS[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
const char *const PAD_DIGITS[] = {"KEY PAD 0", "KEY PAD 1", "KEY PAD 2", "KEY PAD 3", "KEY PAD 4",
                                  "KEY PAD 5", "KEY PAD 6", "KEY PAD 7", "KEY PAD 8", "KEY PAD 9"};
// KEY_TILDE .. KEY_ENTER_PAD. KEY_MINUS has no name; both backslash keys
// show "/" and KEY_SLASH the backslash.
const char *const OTHERS[] = {"~",         "",          "=",         "BACKSPACE", "TAB",         "[",
                              "]",         "ENTER",     ";",         "'",         "/",           "/",
                              ",",         ".",         "\\",        "SPACE",     "INSERT",      "DELETE",
                              "HOME",      "END",       "PAGE UP",   "PAGE DOWN", "LEFT",        "RIGHT",
                              "UP",        "DOWN",      "KEY PAD /", "*",         "KEY PAD -",   "KEY PAD +",
                              "KEY PAD DEL", "KEY PAD ENTER"};

// Catches an entry added or dropped, but not two swapped: the order must follow Allegro's
// scancodes.
static_assert(sizeof OTHERS / sizeof OTHERS[0] == KEY_ENTER_PAD - KEY_TILDE + 1, "one name per key");

} // namespace

const char *key_name(int scancode, bool capitals)
{
    if (scancode >= KEY_A && scancode <= KEY_Z) return (capitals ? UPPER : LOWER)[scancode - KEY_A];
    if (scancode >= KEY_0 && scancode <= KEY_9) return DIGITS[scancode - KEY_0];
    if (scancode >= KEY_0_PAD && scancode <= KEY_9_PAD) return PAD_DIGITS[scancode - KEY_0_PAD];
    // KEY_BACKSPACE is three past KEY_TILDE, so it reads OTHERS[3], "BACKSPACE".
    if (scancode >= KEY_TILDE && scancode <= KEY_ENTER_PAD) return OTHERS[scancode - KEY_TILDE];
    // The F-keys and ESC lie between KEY_9_PAD and KEY_TILDE, so they end here.
    return "ERROR";
}
