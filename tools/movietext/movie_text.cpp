/*
 * Translates movies between MovieFields and a line-based text form. Reading takes header lines up
 * to "keys:", then appends key items tick by tick, and last of all fills the start position and
 * cells from the named map, with the header's own values on top. Writing works the other way
 * round: it lists only cells that differ from the map and joins equal neighbouring ticks into
 * runs. Both directions open the map by folder plus name, so the working directory matters.
 */
#include "tools/movietext/movie_text.h"

#include <array>
#include <cstdio>
#include <memory>
#include <sstream>
#include <vector>

#include "level/text_reader.h"

namespace {

// The order must match the arrays lists in keys_item and movie_to_text, which are indexed by the
// same k.
constexpr const char *KEY_NAMES[5] = {"up", "down", "left", "right", "action"};

std::string trim(const std::string &s)
{
    const size_t a = s.find_first_not_of(" \t\r");
    // A blank string has no first character to keep, and substr would throw if given npos.
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

bool parse_int(const std::string &s, int &v)
{
    std::istringstream in(s);
    long long n;
    std::string rest;
    // The second extraction must fail, so "12x" and "12 3" are both refused. The range check keeps
    // the cast to int exact.
    if (!(in >> n) || (in >> rest) || n < -1000000000LL || n > 1000000000LL) return false;
    v = static_cast<int>(n);
    return true;
}

// Reads exactly count integers; too few or anything left over fails. Values read before a failure
// have already been stored in out.
bool parse_ints(const std::string &s, int *out, int count)
{
    std::istringstream in(s);
    for (int i = 0; i < count; i++) {
        long long n;
        if (!(in >> n) || n < -1000000000LL || n > 1000000000LL) return false;
        out[i] = static_cast<int>(n);
    }
    std::string rest;
    return !(in >> rest);
}

// A key set such as "right+action"; false for an unknown name.
bool parse_key_set(const std::string &text, bool (&down)[5])
{
    for (bool &d : down) d = false;
    // "wait" stands only by itself; in "wait+up" it is looked up as a key name and refused.
    if (text == "wait") return true;
    std::istringstream parts(text);
    std::string name;
    while (std::getline(parts, name, '+')) {
        name = trim(name);
        bool known = false;
        for (int k = 0; k < 5; k++)
            if (name == KEY_NAMES[k]) down[k] = known = true;
        if (!known) return false;
    }
    return true;
}

// Values that cannot be applied until the map has been read, since they replace its start cell or
// its solid layer.
struct Header {
    bool has_start = false;
    int start[2] = {0, 0};
    bool empty_cells = false;
    // Kept in text order, so the last line for a cell wins.
    std::vector<std::array<int, 3>> cells;
};

// Returns false so that a caller can set the message and leave in one statement.
bool fail(std::string &error, int line, const std::string &what)
{
    error = "line " + std::to_string(line) + ": " + what;
    return false;
}

// Stores one header line in m, or in h when it must wait for the map. A repeated key overwrites
// the earlier value, except "cell", which adds to the list.
bool header_line(const std::string &key, const std::string &value, MovieFields &m, Header &h, std::string &error,
                 int line)
{
    if (key == "folder") {
        copy_text(m.level_folder, sizeof m.level_folder, value.c_str());
    } else if (key == "map") {
        copy_text(m.map_name, sizeof m.map_name, value.c_str());
    } else if (key == "start") {
        if (!parse_ints(value, h.start, 2)) return fail(error, line, "start needs two pixel values");
        h.has_start = true;
    } else if (key == "facing") {
        if (value != "right" && value != "left") return fail(error, line, "facing is right or left");
        m.start_facing = value == "left" ? 1 : 0;
    } else if (key == "stance") {
        if (value != "standing" && value != "ducking" && value != "looking_up")
            return fail(error, line, "stance is standing, ducking or looking_up");
        // Both flags are written each time, so a later stance line fully replaces an earlier one.
        // A set flag is -1.
        m.start_ducking = value == "ducking" ? -1 : 0;
        m.start_looking_up = value == "looking_up" ? -1 : 0;
    } else if (key == "falling") {
        if (value != "yes" && value != "no") return fail(error, line, "falling is yes or no");
        m.start_falling = value == "yes" ? -1 : 0;
    } else if (key == "cells") {
        if (value != "map" && value != "empty") return fail(error, line, "cells is map or empty");
        h.empty_cells = value == "empty";
    } else if (key == "cell") {
        std::array<int, 3> c;
        // in_grid runs only once all three numbers are parsed, and it keeps the later index into
        // start_cells within bounds. The code itself is checked only by parse_ints' range.
        if (!parse_ints(value, c.data(), 3) || !in_grid(c[0], c[1]))
            return fail(error, line, "cell needs x y code inside the grid");
        h.cells.push_back(c);
    } else {
        return fail(error, line, "unknown key \"" + key + "\"");
    }
    return true;
}

bool keys_item(const std::string &item, MovieFields &m, std::string &error, int line)
{
    // The count follows the last blank, so "left + action 3" splits into "left + action" and 3;
    // parse_key_set trims the names.
    const size_t space = item.find_last_of(" \t");
    int count;
    bool down[5];
    if (space == std::string::npos || !parse_int(item.substr(space + 1), count) || count < 1)
        return fail(error, line, "\"" + item + "\" needs keys and a tick count");
    if (!parse_key_set(trim(item.substr(0, space)), down))
        return fail(error, line, "unknown key in \"" + item + "\"");
    // Checked before anything is written, so no tick index reaches MOVIE_MAX_TICKS. With 2 ticks
    // left, a count of 2 fits and 3 is refused.
    if (m.movie_length + count > MOVIE_MAX_TICKS)
        return fail(error, line, "the movie is longer than " + std::to_string(MOVIE_MAX_TICKS) + " ticks");
    int *const arrays[] = {m.up_keys, m.down_keys, m.left_keys, m.right_keys, m.action_keys};
    // movie_length is both the write position and the total, so each item continues where the last
    // one ended.
    for (int t = 0; t < count; t++, m.movie_length++)
        for (int k = 0; k < 5; k++) arrays[k][m.movie_length] = down[k] ? 1 : 0;
    return true;
}

} // namespace

bool movie_from_text(const std::string &text, MovieFields &m, std::string &error)
{
    m = MovieFields();
    // keys_item appends at movie_length, so it has to start from zero.
    m.movie_length = 0;
    Header h;
    std::istringstream in(text);
    std::string raw;
    bool in_keys = false;
    for (int line = 1; std::getline(in, raw); line++) {
        // Without a ';' find gives npos and substr keeps the whole line. Blank lines are skipped
        // but still counted, so reported line numbers match the text.
        const std::string s = trim(raw.substr(0, raw.find(';')));
        if (s.empty()) continue;
        if (in_keys) {
            // Empty items are passed over, which allows a comma at the end of a line.
            std::istringstream items(s);
            std::string item;
            while (std::getline(items, item, ','))
                if (!trim(item).empty() && !keys_item(trim(item), m, error, line)) return false;
            continue;
        }
        // Must stand alone on its line: "keys: wait 4" goes to header_line and fails as an unknown
        // key. Nothing after it is read as a header again.
        if (s == "keys:") {
            in_keys = true;
            continue;
        }
        const size_t colon = s.find(':');
        if (colon == std::string::npos) return fail(error, line, "expected \"key: value\"");
        if (!header_line(trim(s.substr(0, colon)), trim(s.substr(colon + 1)), m, h, error, line)) return false;
    }
    if (m.map_name[0] == '\0') return fail(error, 0, "no map: line");

    auto map = std::make_unique<MapFields>();
    const std::string path = std::string(m.level_folder) + m.map_name;
    // The map must open even if the text gives a start and empty cells.
    if (read_map_file(path.c_str(), *map) == MapReadResult::not_opened) {
        error = "cannot read map " + path;
        return false;
    }
    // The map stores its start in cells and the movie in pixels, hence TILE_SIZE.
    m.start_pixel_x = h.has_start ? h.start[0] : map->start_x * TILE_SIZE;
    m.start_pixel_y = h.has_start ? h.start[1] : map->start_y * TILE_SIZE;
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) m.start_cells[x][y] = h.empty_cells ? CELL_EMPTY : map->solid[x][y];
    // Goes after the base layer is filled, or the fill would wipe out these cells.
    for (const auto &c : h.cells) m.start_cells[c[0]][c[1]] = c[2];
    return true;
}

std::string movie_to_text(const MovieFields &m)
{
    std::ostringstream out;
    out << "folder: " << m.level_folder << "\nmap: " << m.map_name << "\n";
    out << "start: " << m.start_pixel_x << ' ' << m.start_pixel_y << "\n";
    out << "facing: " << (m.start_facing == 0 ? "right" : "left") << "\n";
    // Standing is the reader's default and is not written. If both flags are set, ducking wins.
    if (m.start_ducking) out << "stance: ducking\n";
    else if (m.start_looking_up) out << "stance: looking_up\n";
    if (m.start_falling) out << "falling: yes\n";

    auto map = std::make_unique<MapFields>();
    const std::string path = std::string(m.level_folder) + m.map_name;
    // An incomplete or damaged map still counts as read, just as in movie_from_text, so both use
    // the same base layer.
    const bool have_map = read_map_file(path.c_str(), *map) != MapReadResult::not_opened;
    if (!have_map) out << "cells: empty\n";
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) {
            const int base = have_map ? map->solid[x][y] : CELL_EMPTY;
            if (m.start_cells[x][y] != base) out << "cell: " << x << ' ' << y << ' ' << m.start_cells[x][y] << "\n";
        }

    out << "keys:\n";
    const int *const arrays[] = {m.up_keys, m.down_keys, m.left_keys, m.right_keys, m.action_keys};
    // Names the keys held at tick t in KEY_NAMES order, such as "left+action", or "wait" for none.
    auto key_set = [&](int t) {
        std::string s;
        for (int k = 0; k < 5; k++)
            if (arrays[k][t]) s += (s.empty() ? "" : "+") + std::string(KEY_NAMES[k]);
        return s.empty() ? std::string("wait") : s;
    };
    // Clamped because the key arrays are indexed up to this length, whatever movie_length holds.
    const int length = m.movie_length < 0 ? 0 : m.movie_length > MOVIE_MAX_TICKS ? MOVIE_MAX_TICKS : m.movie_length;
    for (int t = 0; t < length;) {
        const std::string set = key_set(t);
        // Ticks of wait, wait, right become "wait 2" and "right 1". A run is at least 1, so t
        // always moves on.
        int run = 1;
        while (t + run < length && key_set(t + run) == set) run++;
        out << set << ' ' << run << "\n";
        t += run;
    }
    return out.str();
}
