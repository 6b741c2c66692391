#include "level/safe_write.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The kernel's own limit on links followed in one path.
constexpr int MAX_LINK_HOPS = 40;

// The file that a write to path replaces: the end of a chain of symbolic
// links (also when the file it names does not exist yet), else path itself.
std::string write_target(const char *path)
{
    if (char *resolved = realpath(path, nullptr)) {
        std::string target = resolved;
        std::free(resolved);
        return target;
    }
    std::string p = path;
    for (int hops = 0; hops < MAX_LINK_HOPS; hops++) {
        struct stat info;
        if (lstat(p.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
        char link[PATH_MAX];
        const ssize_t n = readlink(p.c_str(), link, sizeof link - 1);
        if (n < 0) break;
        link[n] = '\0';
        // A relative link is relative to the folder that holds it.
        const size_t slash = p.rfind('/');
        p = link[0] == '/' || slash == std::string::npos ? std::string(link) : p.substr(0, slash + 1) + link;
    }
    return p;
}

} // namespace

bool write_file_safely(const char *path, const std::function<bool(FILE *)> &write_contents)
{
    const std::string target = write_target(path);
    const std::string temp = target + ".saving";
    struct stat old;
    const bool replacing = stat(target.c_str(), &old) == 0;

    FILE *f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = write_contents(f);
    if (replacing) ok = fchmod(fileno(f), old.st_mode & 07777) == 0 && ok;
    ok = (std::fflush(f) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (ok) ok = std::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) std::remove(temp.c_str());
    return ok;
}
