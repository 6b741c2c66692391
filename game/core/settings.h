// The three settings of data/settings.txt: effect volume, music volume,
// windowed flag, one per line.
#pragma once

constexpr int VOLUME_STEP = 51;
constexpr int VOLUME_MAX = 255;
constexpr const char *SETTINGS_FILE = "data/settings.txt";

extern int sound_volume;  // 0..255, passed to every sample
extern int music_volume;  // 0..255, MIDI volume
extern int windowed;      // 0 full screen, 1 windowed: the mode in use
// The windowed flag the file keeps. It differs from `windowed` only while a
// one-run --window or --fullscreen is in force; choosing a mode in the
// options menu makes it the mode in use again.
extern int stored_windowed;

// Reads the settings (both windowed flags); a missing file leaves the defaults (255, 255, full
// screen), a value missing from the end of the file keeps its default.
// Hand-edited volumes are brought into 0..255; any non-zero windowed value
// means windowed.
void read_settings(const char *path);

// Replaces the file with the current settings, whole or not at all (a failed
// write leaves the previous file as it was). Returns false on failure.
bool write_settings(const char *path);
