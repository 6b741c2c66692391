// The editor's one way out, for a normal quit and for every fatal error once
// the graphics mode is set.
#pragma once

// Releases everything, writes data/ed_settings.txt and ends the process with
// status: 0 for a quit or a stop, 1 after a fatal error.
[[noreturn]] void editor_shutdown(int status);
