#include "level/level_sets.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "level/current_set.h"
#include "level/fatal.h"
#include "level/folder_list.h"
#include "level/level.h"
#include "level/safe_write.h"
#include "level/text_reader.h"

std::vector<LevelSet> level_sets;

namespace {

// Whether a directory gets searched. Only plain folders the user may write:
// not a symbolic link (a link back up the tree would make the search run
// forever), not hidden (a name starting with "."), not read-only for this
// user (root never is), and no name ending in ".".
bool is_searchable_directory(const FolderEntry &e)
{
    if (!e.is_folder || e.is_link || e.name[0] == '.' || e.name.back() == '.') return false;
    struct stat info;
    if (lstat(e.path.c_str(), &info) != 0) return false;
    const uid_t me = geteuid();
    if (me == 0) return true;
    if (info.st_uid == me) return info.st_mode & S_IWUSR;
    if (info.st_gid == getegid()) return info.st_mode & S_IWGRP;
    return info.st_mode & S_IWOTH;
}

// A set is usable only while its folder's path fits a LevelSet, so the
// search goes no deeper than that: at most TEXT_SIZE / 2 levels.
bool too_deep_for_a_set(const std::string &path) { return path.size() + 1 >= TEXT_SIZE; }

void add_set_file(const std::string &path)
{
    LevelSet set;
    switch (read_level_set_file(path.c_str(), set)) {
    case LevelSetRead::ok: level_sets.push_back(set); break;
    case LevelSetRead::not_opened: fatal_error("Could not load the level set file\n%s", path.c_str());
    case LevelSetRead::unusable: break;  // nothing that could be played: not listed
    }
}

void search_directory(const std::string &path)
{
    if (too_deep_for_a_set(path)) return;
    for (const FolderEntry &e : list_folder(path))
        if (is_searchable_directory(e)) search_directory(e.path);
    for (const FolderEntry &e : list_files(path, ".nls")) add_set_file(e.path);
}

} // namespace

void build_level_set_list()
{
    level_sets.clear();
    for (const FolderEntry &e : list_folder(""))
        if (is_searchable_directory(e)) search_directory(e.path);
}

LevelSetRead read_level_set_file(const char *path, LevelSet &set)
{
    const char *slash = std::strrchr(path, '/');
    copy_text(set.set_file, sizeof set.set_file, slash ? slash + 1 : path);
    const size_t dir_len = slash ? static_cast<size_t>(slash - path + 1) : 0;
    std::string dir(path, dir_len);
    copy_text(set.dir, sizeof set.dir, dir.c_str());

    TextReader in(path);
    if (!in.is_open()) return LevelSetRead::not_opened;
    // A line the file lacks reads as empty.
    set.start_map[0] = '\0';
    set.name[0] = '\0';
    in.read_line(set.start_map, sizeof set.start_map);
    in.read_line(set.name, sizeof set.name);
    if (dir.size() >= sizeof set.dir || !is_plain_file_name(set.start_map)) return LevelSetRead::unusable;
    return LevelSetRead::ok;
}

bool write_level_set_file(const char *path, const char *first_map_name, const char *set_name)
{
    return write_file_safely(path, [first_map_name, set_name](FILE *f) {
        return std::fprintf(f, "%s\n%s\n", first_map_name, set_name) >= 0;
    });
}

void make_set_current(const LevelSet &set)
{
    copy_text(level_set_file, sizeof level_set_file, set.set_file);
    copy_text(level_dir, sizeof level_dir, set.dir);
    copy_text(first_map, sizeof first_map, set.start_map);
    copy_text(level_set_name, sizeof level_set_name, set.name);
}

ChainEnd walk_chain(const char *dir, const char *first_map_name, const std::function<bool(const char *)> &visit,
                    char *missing, size_t missing_cap, const std::function<bool()> &after_read)
{
    std::set<std::string> seen;
    std::string current = first_map_name;
    while (current != "end") {
        if (!seen.insert(current).second) return ChainEnd::loop;
        if (!visit(current.c_str())) return ChainEnd::stopped;
        const std::string path = std::string(dir) + current;
        MapHeader header;
        if (!is_plain_file_name(current.c_str()) ||
            read_map_header(path.c_str(), header) == MapReadResult::not_opened) {
            if (missing && missing_cap) copy_text(missing, missing_cap, current.c_str());
            return ChainEnd::missing_map;
        }
        // A map that ends before its next-map line names no next map: the
        // walk then stops on the empty name as on a missing map.
        current = header.next_map;
        if (after_read && !after_read()) return ChainEnd::stopped;
    }
    return ChainEnd::end;
}

std::vector<std::string> chain_maps(const char *dir, const char *first_map_name, ChainEnd *end)
{
    std::vector<std::string> maps;
    const ChainEnd how = walk_chain(dir, first_map_name, [&](const char *name) {
        maps.push_back(name);
        return true;
    });
    if (end) *end = how;
    return maps;
}
