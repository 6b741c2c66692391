#include "level/atomic_file.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

bool write_file_whole(const char *path, const std::string &contents)
{
    // Same folder as the target, so the rename never crosses file systems.
    std::string temp = std::string(path) + ".partXXXXXX";
    const int fd = mkstemp(&temp[0]);
    if (fd < 0) return false;
    bool ok = true;
    size_t done = 0;
    while (ok && done < contents.size()) {
        const ssize_t n = write(fd, contents.data() + done, contents.size() - done);
        if (n <= 0) ok = false;
        else done += static_cast<size_t>(n);
    }
    // mkstemp makes the file readable by its owner only; a saved file is an
    // ordinary one.
    ok = ok && fchmod(fd, 0644) == 0;
    ok = ok && fsync(fd) == 0;
    ok = (close(fd) == 0) && ok;
    ok = ok && std::rename(temp.c_str(), path) == 0;
    if (!ok) std::remove(temp.c_str());
    return ok;
}
