// Replacing a small text file so that a crash, a kill or a full disk never
// leaves it half-written or empty: the text goes to a temporary file in the
// same folder, is flushed to the disk, and only then renamed over the target.
#pragma once

#include <string>

// Writes contents to path as one whole. False when anything failed; the
// previous file at path (if any) is then untouched and no temporary is left.
bool write_file_whole(const char *path, const std::string &contents);
