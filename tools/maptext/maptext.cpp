// maptext: turns a text picture of a map into a .map file and back.
//
//   maptext to-map  MAP.txt MAP.map   text -> map file
//   maptext to-text MAP.map [MAP.txt] map file -> text (standard output
//                                     when no second path is given)
//
// The text format is described in level/map_text.h.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "level/map_file.h"
#include "level/map_text.h"

namespace {

int usage()
{
    std::fprintf(stderr, "usage: maptext to-map MAP.txt MAP.map\n       maptext to-text MAP.map [MAP.txt]\n");
    return 2;
}

int to_map(const char *in_path, const char *out_path)
{
    std::ifstream in(in_path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "maptext: cannot read %s\n", in_path);
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    MapFields m;
    std::string error;
    if (!map_from_text(text.str(), m, error)) {
        std::fprintf(stderr, "%s: %s\n", in_path, error.c_str());
        return 1;
    }
    if (!write_map_file(out_path, m)) {
        std::fprintf(stderr, "maptext: cannot write %s\n", out_path);
        return 1;
    }
    return 0;
}

int to_text(const char *in_path, const char *out_path)
{
    MapFields m;
    m.clear_cells();
    const MapReadResult r = read_map_file(in_path, m);
    if (r == MapReadResult::not_opened) {
        std::fprintf(stderr, "maptext: cannot read %s\n", in_path);
        return 1;
    }
    if (r == MapReadResult::truncated) std::fprintf(stderr, "maptext: %s is incomplete; missing values are empty\n", in_path);
    if (r == MapReadResult::damaged) std::fprintf(stderr, "maptext: %s is damaged; its teleports are left out\n", in_path);
    const std::string text = map_to_text(m);
    if (!out_path) {
        std::cout << text;
        return 0;
    }
    std::ofstream out(out_path, std::ios::binary);
    out << text;
    if (!out.flush()) {
        std::fprintf(stderr, "maptext: cannot write %s\n", out_path);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "to-map") == 0) return to_map(argv[2], argv[3]);
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "to-text") == 0)
        return to_text(argv[2], argc == 4 ? argv[3] : nullptr);
    return usage();
}
