// Opening a file for reading only when it is a regular file. A FIFO would
// block the program until something writes to it, a device such as /dev/zero
// could feed a line that never ends, and a folder reads as an empty file: all
// of them count as a file that cannot be opened. The one way the system's
// own readers open a file.
#pragma once

#include <cstdio>

// A file opened "rb", or nullptr. Symbolic links are followed; the check is
// made on the opened file itself, so nothing is swapped in between.
FILE *open_regular_file(const char *path);
