/*
 * Loads a map from its text file into a MapFields and saves one back, one value per line. Reading
 * and writing walk the fields in the same fixed order, so a field added to one has to be added to
 * the other at the same place. The reader stores each value as soon as it is parsed and clears
 * nothing itself, so m should be cleared beforehand: whatever a short file lacks keeps the value
 * it had.
 */
#include "level/map_file.h"

#include <cstdio>
#include <string>

#include "level/safe_write.h"
#include "level/text_reader.h"

void MapFields::clear_cells()
{
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) {
            solid[x][y] = CELL_EMPTY;
            scenery[x][y] = CELL_EMPTY;
        }
    teleports.clear();
}

void MapFields::clear_map(int cleared_background, int cleared_scroll_vx)
{
    clear_cells();
    start_x = 0;
    start_y = 0;
    exit_x = MAP_W - 1;
    exit_y = MAP_H - 1;
    background = cleared_background;
    scroll_vx = cleared_scroll_vx;
    scroll_vy = 0;
}

namespace {

// A value out of range is pulled in rather than rejected, so the map still loads: 5000 becomes
// 1024 and -5000 becomes -1024.
int limit_coord(int v)
{
    if (v < -MAP_COORD_LIMIT) return -MAP_COORD_LIMIT;
    if (v > MAP_COORD_LIMIT) return MAP_COORD_LIMIT;
    return v;
}

// Reads one integer into field, limited when asked; false once reading ended.
bool read_into(TextReader &in, int &field, bool limited = false)
{
    int v;
    if (!in.read_int(v)) return false;
    field = limited ? limit_coord(v) : v;
    return true;
}

} // namespace

MapReadResult read_map_file(const char *path, MapFields &m)
{
    TextReader in(path);
    if (!in.is_open()) return MapReadResult::not_opened;

    in.read_line(m.name, sizeof m.name);
    in.read_line(m.file_name, sizeof m.file_name);
    in.read_line(m.next_map, sizeof m.next_map);

    // The || chain stops at the first failed read, leaving the fields after it untouched.
    // Background and scroll are not coordinates, so they are stored unlimited.
    if (!read_into(in, m.start_x, true) || !read_into(in, m.start_y, true) ||
        !read_into(in, m.exit_x, true) || !read_into(in, m.exit_y, true) ||
        !read_into(in, m.background) || !read_into(in, m.scroll_vx) || !read_into(in, m.scroll_vy))
        return MapReadResult::truncated;

    // Column by column, with a cell's solid and scenery values side by side; write_map_file has to
    // loop the same way.
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++)
            if (!read_into(in, m.solid[x][y]) || !read_into(in, m.scenery[x][y]))
                return MapReadResult::truncated;

    int count;
    if (!in.read_int(count)) return MapReadResult::truncated;
    if (count > MAX_TELEPORTS) return MapReadResult::damaged;
    // The count is only a promise: records are appended one by one as they
    // are actually read, so a huge count costs nothing.
    for (int i = 0; i < count; i++) {
        // Filled locally first, so a record cut after three of its four numbers is dropped whole.
        Teleport t;
        if (!read_into(in, t.entrance_x, true) || !read_into(in, t.entrance_y, true) ||
            !read_into(in, t.exit_x, true) || !read_into(in, t.exit_y, true))
            return MapReadResult::truncated;
        m.teleports.push_back(t);
    }
    return MapReadResult::complete;
}

bool write_map_file(const char *path, const MapFields &m)
{
    return write_file_safely(path, [&m](FILE *f) {
        bool ok = std::fprintf(f, "%s\n%s\n%s\n", m.name, m.file_name, m.next_map) >= 0;
        const int header[] = {m.start_x, m.start_y, m.exit_x, m.exit_y, m.background, m.scroll_vx, m.scroll_vy};
        // Once a write fails, ok short-circuits the remaining ones, and the false result goes back
        // to write_file_safely.
        for (int v : header) ok = ok && std::fprintf(f, "%d\n", v) >= 0;
        for (int x = 0; x < MAP_W; x++)
            for (int y = 0; y < MAP_H; y++)
                ok = ok && std::fprintf(f, "%d\n%d\n", m.solid[x][y], m.scenery[x][y]) >= 0;
        ok = ok && std::fprintf(f, "%d\n", static_cast<int>(m.teleports.size())) >= 0;
        for (const Teleport &t : m.teleports)
            ok = ok && std::fprintf(f, "%d\n%d\n%d\n%d\n", t.entrance_x, t.entrance_y, t.exit_x, t.exit_y) >= 0;
        return ok;
    });
}
