#include "level/safe_write.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Where a write lands, and the permission bits the new file takes over.
struct WriteTarget {
    std::string path;
    bool keep_mode = false;
    mode_t mode = 0;
};

std::string real_path(const std::string &path)
{
    char *resolved = realpath(path.c_str(), nullptr);
    if (!resolved) return "";
    std::string real = resolved;
    std::free(resolved);
    return real;
}

bool in_my_groups(gid_t gid)
{
    if (gid == getegid()) return true;
    const int n = getgroups(0, nullptr);
    if (n <= 0) return false;
    std::vector<gid_t> groups(static_cast<size_t>(n));
    const int got = getgroups(n, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, gid) != groups.begin() + got;
}

// The write bit of the class this user falls in. Root is not excepted: a
// file its owner made read-only is one the player expects to stay as it is.
bool mode_lets_me_write(const struct stat &info)
{
    if (info.st_uid == geteuid()) return info.st_mode & S_IWUSR;
    if (in_my_groups(info.st_gid)) return info.st_mode & S_IWGRP;
    return info.st_mode & S_IWOTH;
}

bool lies_inside(const std::string &real, const std::string &folder)
{
    return !folder.empty() && real.size() > folder.size() && real.compare(0, folder.size(), folder) == 0 &&
           real[folder.size()] == '/';
}

// path relative to the working folder, through the real folder that holds
// it; empty when it lies elsewhere.
std::string relative_to_working_folder(const std::string &path)
{
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string real_folder = real_path(folder), working = real_path(".");
    if (real_folder.empty() || working.empty() || name.empty()) return "";
    if (real_folder == working) return name;
    if (!lies_inside(real_folder, working)) return "";
    return real_folder.substr(working.size() + 1) + "/" + name;
}

// The launcher mirrors the shared game data into the player's folder with
// one absolute link per file, at the same relative path R, pointing at
// ".../R".
bool is_launcher_link(const std::string &path)
{
    char text[PATH_MAX];
    const ssize_t n = readlink(path.c_str(), text, sizeof text - 1);
    if (n <= 0) return false;
    const std::string target(text, static_cast<size_t>(n));
    const std::string rel = relative_to_working_folder(path);
    const std::string tail = "/" + rel;
    return !rel.empty() && target[0] == '/' && target.size() > tail.size() &&
           target.compare(target.size() - tail.size(), tail.size(), tail) == 0;
}

// Decides what a write to path replaces, or refuses it.
bool choose_target(const char *path, WriteTarget &target)
{
    struct stat own;
    if (lstat(path, &own) != 0) {
        target.path = path;  // a new file; its folder must exist
        return errno == ENOENT;
    }
    if (S_ISREG(own.st_mode)) {
        target = {path, true, own.st_mode & 07777};
        return mode_lets_me_write(own);
    }
    struct stat named;
    if (!S_ISLNK(own.st_mode) || stat(path, &named) != 0 || !S_ISREG(named.st_mode)) return false;
    if (is_launcher_link(path)) {
        target.path = path;  // the user's own file in place of the link
        return true;
    }
    const std::string real = real_path(path);
    if (!lies_inside(real, real_path(LINKED_WRITES_FOLDER))) return false;
    target = {real, true, named.st_mode & 07777};
    return mode_lets_me_write(named);
}

// A fresh temporary file, never one that a link or anything else left in
// its place names.
FILE *create_temporary(const std::string &temp)
{
    unlink(temp.c_str());  // left by a write that was killed; a link there goes, not what it names
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    FILE *f = fdopen(fd, "wb");
    if (!f) {
        close(fd);
        unlink(temp.c_str());
    }
    return f;
}

} // namespace

bool write_file_safely(const char *path, const std::function<bool(FILE *)> &write_contents)
{
    WriteTarget target;
    if (!choose_target(path, target)) return false;
    const std::string temp = target.path + ".saving";
    FILE *f = create_temporary(temp);
    if (!f) return false;
    bool ok = write_contents(f);
    if (target.keep_mode) ok = fchmod(fileno(f), target.mode) == 0 && ok;
    ok = (std::fflush(f) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (ok) ok = std::rename(temp.c_str(), target.path.c_str()) == 0;
    if (!ok) std::remove(temp.c_str());
    return ok;
}
