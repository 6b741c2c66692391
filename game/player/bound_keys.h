// Reading and writing Allegro's key array at a bound scancode. Bindings come
// from saved games and the key configuration, so a scancode outside the array
// reads as up and is never written.
#pragma once

bool bound_key_down(int scancode);

// Sets the key down (as Allegro's keyboard driver does) or up.
void set_bound_key(int scancode, bool down);
