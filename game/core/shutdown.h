// The one way moxquest ends: every fatal error and the menu's Quit.
#pragma once

// Releases everything the game made or loaded, then ends the process with
// status 1. A second call (a failure during shutdown) ends it at once.
[[noreturn]] void shutdown();
