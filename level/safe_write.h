// Writing a whole file so that a failed write never damages what was there,
// and a write never lands anywhere but on a regular file the user may write:
// the contents go to a temporary file beside the file they replace, which is
// renamed over it once complete. A replaced file keeps its permission bits.
// The one way the system's files are written.
//
// What a write to path replaces:
// - no file yet: a new file is made;
// - a regular file whose permission bits let this user write it (its
//   owner's bits for its owner, root included: a file made read-only stays
//   so);
// - a symbolic link to such a file inside the program's data folder
//   ("data/"): the file it names, and the link stays a link;
// - a link that the installed game's launcher made into the shared game data
//   (an absolute link at relative path R that ends in "/R"): the link itself,
//   by the user's own file, so the shared file is never written;
// anything else (a FIFO, a device, a folder, a dangling link, a link out of
// the data folder, a read-only file) is refused and left as it was.
#pragma once

#include <cstdio>
#include <functional>

// write_contents writes everything into the open file and returns false on a
// failure. False when the file could not be written; what was at path is then
// left as it was.
bool write_file_safely(const char *path, const std::function<bool(FILE *)> &write_contents);

// The folder whose files a link may lead a write to, relative to the working
// folder.
constexpr const char *LINKED_WRITES_FOLDER = "data";
