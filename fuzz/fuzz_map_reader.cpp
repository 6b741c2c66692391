// Any bytes as a map file: reading never overruns, the header reader agrees
// with the whole reader on the next map, and whatever was read is written
// and read back unchanged.
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/input_file.h"
#include "level/map_file.h"
#include "level/map_text.h"

namespace {

bool same(const MapFields &a, const MapFields &b)
{
    if (std::strcmp(a.name, b.name) || std::strcmp(a.file_name, b.file_name) || std::strcmp(a.next_map, b.next_map))
        return false;
    if (a.start_x != b.start_x || a.start_y != b.start_y || a.exit_x != b.exit_x || a.exit_y != b.exit_y ||
        a.background != b.background || a.scroll_vx != b.scroll_vx || a.scroll_vy != b.scroll_vy)
        return false;
    if (std::memcmp(a.solid, b.solid, sizeof a.solid) || std::memcmp(a.scenery, b.scenery, sizeof a.scenery))
        return false;
    if (a.teleports.size() != b.teleports.size()) return false;
    for (size_t i = 0; i < a.teleports.size(); i++)
        if (std::memcmp(&a.teleports[i], &b.teleports[i], sizeof(Teleport))) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string path = write_fuzz_file(data, size);
    MapFields m;
    m.clear_cells();
    if (read_map_file(path.c_str(), m) == MapReadResult::not_opened) return 0;
    MapHeader header;
    if (read_map_header(path.c_str(), header) == MapReadResult::not_opened) std::abort();
    if (std::strcmp(header.next_map, m.next_map) != 0) std::abort();

    // Text lines with a line feed inside cannot come back the same way.
    if (std::strchr(m.name, '\n') || std::strchr(m.file_name, '\n') || std::strchr(m.next_map, '\n')) return 0;
    const std::string copy = path + ".copy";
    if (!write_map_file(copy.c_str(), m)) std::abort();
    MapFields again;
    again.clear_cells();
    if (read_map_file(copy.c_str(), again) != MapReadResult::complete || !same(m, again)) std::abort();
    return 0;
}
