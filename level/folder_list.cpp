/*
 * Reads folders through the POSIX calls and sorts out links, folders and name endings for callers.
 */
#include "level/folder_list.h"

#include <dirent.h>
#include <sys/stat.h>

std::vector<FolderEntry> list_folder(const std::string &folder)
{
    std::vector<FolderEntry> entries;
    DIR *dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return entries;
    while (const dirent *d = readdir(dir)) {
        const std::string name = d->d_name;
        if (name == "." || name == "..") continue;
        FolderEntry e{name, folder.empty() ? name : folder + "/" + name, false, false};
        struct stat info;
        // lstat looks at the entry itself and stat at what it points to. A dangling link therefore
        // has is_link set and is_folder clear, and list_files still returns it if its name fits.
        e.is_link = lstat(e.path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
        e.is_folder = stat(e.path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
        entries.push_back(e);
    }
    closedir(dir);
    return entries;
}

std::vector<FolderEntry> list_files(const std::string &folder, const std::string &suffix)
{
    std::vector<FolderEntry> files;
    // The length test comes before the subtraction, which would wrap around for a name shorter
    // than the suffix.
    for (FolderEntry &e : list_folder(folder))
        if (!e.is_folder && e.name.size() >= suffix.size() &&
            e.name.compare(e.name.size() - suffix.size(), suffix.size(), suffix) == 0)
            files.push_back(std::move(e));
    return files;
}

bool name_taken(const std::string &path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}
