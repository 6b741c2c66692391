#include "level/level_sets.h"

#include <allegro.h>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <sys/stat.h>

#include "level/current_set.h"
#include "level/fatal.h"
#include "level/level.h"
#include "level/safe_write.h"
#include "level/text_reader.h"

std::vector<LevelSet> level_sets;

namespace {

void search_directory(const std::string &path);

// for_each_file_ex hands every match to this callback; param is the list of
// names to collect into.
int collect_name(const char *filename, int attrib, void *param)
{
    auto *found = static_cast<std::vector<std::pair<std::string, int>> *>(param);
    found->emplace_back(filename, attrib);
    return 0;
}

std::vector<std::pair<std::string, int>> list_matches(const std::string &pattern)
{
    std::vector<std::pair<std::string, int>> found;
    for_each_file_ex(pattern.c_str(), 0, 0, collect_name, &found);
    return found;
}

// Only plain writable directories are searched, and names ending in "."
// ("." and "..") are skipped.
// Symbolic links are not followed, so a link back up the tree cannot make the
// search run forever.
bool is_searchable_directory(const std::string &path, int attrib)
{
    if (attrib != FA_DIREC || path.empty() || path.back() == '.') return false;
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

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
    for (const auto &[entry, attrib] : list_matches(path + "/*"))
        if (is_searchable_directory(entry, attrib)) search_directory(entry);
    for (const auto &[entry, attrib] : list_matches(path + "/*.nls"))
        if (!(attrib & FA_DIREC)) add_set_file(entry);
}

} // namespace

void build_level_set_list()
{
    level_sets.clear();
    for (const auto &[entry, attrib] : list_matches("*"))
        if (is_searchable_directory(entry, attrib)) search_directory(entry);
}

LevelSetRead read_level_set_file(const char *path, LevelSet &set)
{
    copy_text(set.set_file, sizeof set.set_file, get_filename(path));
    const char *slash = std::strrchr(path, '/');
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
