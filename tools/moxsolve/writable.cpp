/*
 * Checks an output path with file system queries alone, creating and opening nothing: first the
 * name, then a file already there, then its folder, stopping at the first failure.
 */
#include "tools/moxsolve/writable.h"

#include <sys/stat.h>
#include <unistd.h>

bool can_write_file(const std::string &path, std::string &why)
{
    if (path.empty() || path.back() == '/') {
        why = "not a file name";
        return false;
    }
    struct stat st;
    // A failed stat is no error here: a new file is judged by its folder below.
    if (stat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            why = "not a regular file";
            return false;
        }
        // The owner's bits decide for the owner, root included: a file made
        // read-only stays so.
        const bool owner = st.st_uid == geteuid();
        if (owner ? !(st.st_mode & S_IWUSR) : access(path.c_str(), W_OK) != 0) {
            why = "the file is read-only";
            return false;
        }
    }
    const size_t slash = path.find_last_of('/');
    // "a.mov" gives ".", "/a.mov" gives "/", "out/a.mov" gives "out".
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        why = "no such folder: " + folder;
        return false;
    }
    // Adding a file to a folder takes both write and search permission.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        why = "the folder " + folder + " cannot be written";
        return false;
    }
    return true;
}
