// The keyboard as the editor's logic reads it. A modal excursion (a file
// selector, a dialog, a message, a wait) ends with keys still down, the one
// that closed it among them. Each of those is swallowed until it has been seen
// up, so the press that belonged to the excursion never acts on the editor.
#pragma once

// Every key down now is swallowed until it is seen up.
void swallow_held_keys();

// Once per tick, before any key is read: swallowed keys that are up act again.
void release_swallowed_keys();

// The key is down and not swallowed.
bool key_down(int scancode);

// press_once over key_down: true once per press.
bool key_pressed(int &latch, int scancode);
