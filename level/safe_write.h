// Writing a whole file so that a failed write never damages what was there:
// the contents go to a temporary file beside the file they replace, which is
// renamed over it once complete. A symbolic link is followed, so the link
// stays a link and the file it names is replaced; a replaced file keeps its
// permission bits. The one way the system's text files are written.
#pragma once

#include <cstdio>
#include <functional>

// write_contents writes everything into the open file and returns false on a
// failure. False when the file could not be written; what was at path is then
// left as it was.
bool write_file_safely(const char *path, const std::function<bool(FILE *)> &write_contents);
