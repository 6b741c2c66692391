// The names the key configuration shows for Allegro scancodes.
#pragma once

// The display name of a key: letters in capitals when asked, "ERROR" for
// the F-keys, ESC and every code outside 1..91 (KEY_ENTER_PAD).
const char *key_name(int scancode, bool capitals);
