// data/ed_settings.txt: the editor's graphics mode id, one decimal number
// without a line end. The one reader and writer of the file.
#pragma once

constexpr const char *EDITOR_SETTINGS_FILE = "data/ed_settings.txt";

// The mode id stored in the file: windowed when the file is missing, cannot
// be read or names anything but full screen or windowed.
int read_editor_settings(const char *path);

// "-f" as the first argument starts full screen, whatever the file says.
int apply_editor_arguments(int mode_id, int argc, const char *const *argv);

// Written at every shutdown; a file that cannot be written is skipped.
void write_editor_settings(const char *path, int mode_id);
