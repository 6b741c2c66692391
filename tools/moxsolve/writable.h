// Whether a file could be written where the user named it, asked before a
// long search rather than found out after it.
#pragma once

#include <string>

// True when path names a regular file the user may write, or no file yet in
// a folder the user may write; otherwise false, with why.
bool can_write_file(const std::string &path, std::string &why);
