// Listing a folder byte for byte. Allegro's own search hands names through
// its text format, which turns a byte that is not UTF-8 (a Latin-1 "é") into
// "^", so the name it gives cannot be opened again; these names are exactly
// what the file system holds, for the standard library to open.
#pragma once

#include <string>
#include <vector>

struct FolderEntry {
    std::string name;
    std::string path;  // the folder's path, "/" and the name; the name alone for ""
    bool is_folder;    // a folder, also through a symbolic link
    bool is_link;      // the entry itself is a symbolic link
};

// Every entry of folder ("" is the working folder) but "." and "..", in the
// order the file system gives them. Empty when it cannot be read.
std::vector<FolderEntry> list_folder(const std::string &folder);

// The files of folder (not folders, links followed) whose names end in
// suffix, in the file system's order.
std::vector<FolderEntry> list_files(const std::string &folder, const std::string &suffix);

// Something, even a dangling link, already has this name.
bool name_taken(const std::string &path);
