// The one way moxquest ends: every fatal error, the menu's Quit, the window's
// close button and a stop signal.
#pragma once

// Releases everything the game made or loaded, then ends the process with the
// status: 0 for a quit the player asked for, 1 for a failure. A second call (a
// failure during shutdown) ends it at once with status 1.
[[noreturn]] void shutdown(int status);

// The fatal-error path's way out: shutdown with status 1.
[[noreturn]] void shutdown_after_failure();

// The player's way out: shutdown with status 0.
[[noreturn]] void quit_game();
