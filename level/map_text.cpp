/*
 * Turns a hand-editable text picture of a map into a MapFields and back. The parser goes line by
 * line: keyed lines fill the header, the teleports and a growing legend, while a layer heading
 * takes the 15 lines after it as rows. Cells are looked up in the legend as it stands at that
 * moment, so a tile line has to come before the picture that uses it. The writer therefore puts
 * its tile lines ahead of the layers. Both directions start from the same fixed legend.
 */
#include "level/map_text.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <vector>

#include "level/text_reader.h"

namespace {

// Built on the first call and shared afterwards. map_from_text extends a copy of it, and
// map_to_text turns it round from code to character, so each code should appear here once: of two
// characters with one code, only the later in character order would be written.
const std::map<char, int> &fixed_legend()
{
    static const std::map<char, int> legend = {
        {'.', CELL_EMPTY},
        {'#', 0},
        {'U', CELL_UP_BLOCK},
        {'S', CELL_STANDING_BLOCK},
        {'D', CELL_DOWN_BLOCK},
        {'!', CELL_ALL_RESTRICTION},
        {'s', CELL_STANDING_RESTRICTION},
        {'d', CELL_DOWN_RESTRICTION},
        {'u', CELL_UP_RESTRICTION},
        {'%', CELL_CRUMBLING},
        {'=', CELL_HORIZONTAL_TUNNEL},
        {'|', CELL_VERTICAL_TUNNEL},
        {'1', 1}, {'2', 2}, {'3', 3}, {'4', 4}, {'5', 5}, {'6', 6}, {'7', 7}, {'8', 8}, {'9', 9},
    };
    return legend;
}

// Markers stand for a position, not a tile, so they are kept out of the legend and refused in tile
// lines. In the scenery layer they fail as unknown characters.
bool is_marker(char c) { return c == '@' || c == 'X'; }

// Strips the carriage return too, which getline leaves on lines from files with CR LF endings. A
// blank line gives an empty string.
std::string trim(const std::string &s)
{
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// True when s holds count integers. The loop ends at the end of the text or at something that is
// no number, and eof() tells the two apart: for a count of 2, "3 4" passes, "3 x" fails on eof()
// and "3" fails on the size.
bool parse_ints(const std::string &s, std::vector<int> &out, size_t count)
{
    std::istringstream in(s);
    out.clear();
    long long v;
    while (in >> v) {
        // Within this range the cast to int below cannot lose anything.
        if (v < -1000000000LL || v > 1000000000LL) return false;
        out.push_back(static_cast<int>(v));
    }
    return in.eof() && out.size() == count;
}

} // namespace

bool map_from_text(const std::string &text, MapFields &m, std::string &error)
{
    m = MapFields();
    // A fresh MapFields has zeros in both layers, and 0 is the tile drawn as '#', so the cells
    // need emptying explicitly. On a later failure m is left partly filled.
    m.clear_cells();
    std::map<char, int> legend = fixed_legend();
    std::vector<std::string> lines;
    {
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) lines.push_back(line);
    }

    // Takes the zero-based index and reports it counted from 1. It returns false so that a caller
    // can report and leave in one statement.
    auto fail = [&](size_t line_no, const std::string &what) {
        error = "line " + std::to_string(line_no + 1) + ": " + what;
        return false;
    };

    bool start_given = false, exit_given = false;
    int marked_start = 0, marked_exit = 0;
    std::vector<int> v;
    for (size_t i = 0; i < lines.size(); i++) {
        const std::string line = trim(lines[i]);
        if (line.empty() || line[0] == ';') continue;
        if (line == "solid:" || line == "scenery:") {
            Layer &layer = line == "solid:" ? m.solid : m.scenery;
            const bool solid = line == "solid:";
            // The rows are lines i + 1 to i + 15, so index i + 15 must exist: a heading at index
            // 10 needs at least 26 lines.
            if (i + MAP_H >= lines.size()) return fail(i, "a layer needs 15 rows");
            for (int y = 0; y < MAP_H; y++) {
                const std::string row = trim(lines[i + 1 + y]);
                if (static_cast<int>(row.size()) != MAP_W) return fail(i + 1 + y, "a row needs 20 characters");
                for (int x = 0; x < MAP_W; x++) {
                    const char c = row[x];
                    // Marks are counted, not just noted, so that a second '@' or 'X' is caught
                    // after the loop.
                    if (solid && is_marker(c)) {
                        (c == '@' ? m.start_x : m.exit_x) = x;
                        (c == '@' ? m.start_y : m.exit_y) = y;
                        (c == '@' ? marked_start : marked_exit)++;
                        layer[x][y] = CELL_EMPTY;
                        continue;
                    }
                    const auto it = legend.find(c);
                    if (it == legend.end()) return fail(i + 1 + y, std::string("unknown cell character '") + c + "'");
                    if (!solid && it->second < CELL_EMPTY)
                        return fail(i + 1 + y, "the scenery layer holds only tiles");
                    layer[x][y] = it->second;
                }
            }
            // Skips the rows; the loop's own i++ then steps past the last one.
            i += MAP_H;
            continue;
        }
        // Only the first colon separates, so a value may contain more. A space before it stays in
        // the key, which makes "name : x" an unknown key.
        const size_t colon = line.find(':');
        if (colon == std::string::npos) return fail(i, "expected \"key: value\"");
        const std::string key = line.substr(0, colon);
        const std::string value = trim(line.substr(colon + 1));
        // Text fields keep their spaces: only the one after the colon goes.
        std::string text_value = lines[i].substr(lines[i].find(':') + 1);
        if (!text_value.empty() && text_value[0] == ' ') text_value.erase(0, 1);
        if (key == "name") {
            // Text that is too long is refused here, so copy_text never has to cut it.
            if (text_value.size() >= sizeof m.name) return fail(i, "a map name holds at most 31 characters");
            copy_text(m.name, sizeof m.name, text_value.c_str());
        } else if (key == "file" || key == "next") {
            char *field = key == "file" ? m.file_name : m.next_map;
            if (text_value.size() >= TEXT_SIZE) return fail(i, "a file name holds at most 255 characters");
            copy_text(field, TEXT_SIZE, text_value.c_str());
        } else if (key == "start" || key == "exit") {
            if (!parse_ints(value, v, 2)) return fail(i, "expected two numbers");
            (key == "start" ? m.start_x : m.exit_x) = v[0];
            (key == "start" ? m.start_y : m.exit_y) = v[1];
            (key == "start" ? start_given : exit_given) = true;
        } else if (key == "background") {
            if (!parse_ints(value, v, 1)) return fail(i, "expected one number");
            m.background = v[0];
        } else if (key == "scroll") {
            if (!parse_ints(value, v, 2)) return fail(i, "expected two numbers");
            m.scroll_vx = v[0];
            m.scroll_vy = v[1];
        } else if (key == "tile") {
            std::istringstream in(value);
            std::string ch;
            long long code;
            // Only the fixed characters are barred, so a second tile line for the same character
            // replaces the first for the rows that follow.
            if (!(in >> ch >> code) || ch.size() != 1 || code < INT_MIN || code > INT_MAX ||
                fixed_legend().count(ch[0]) || is_marker(ch[0]) || ch[0] == ';')
                return fail(i, "expected \"tile: <character> <tile number>\" with a free character");
            legend[ch[0]] = static_cast<int>(code);
        } else if (key == "teleport") {
            std::string record = value;
            // The arrow is only a separator: "3 4 -> 16 2" becomes four numbers with spaces
            // between, and leaving it out works too.
            const size_t arrow = record.find("->");
            if (arrow != std::string::npos) record.replace(arrow, 2, " ");
            if (!parse_ints(record, v, 4)) return fail(i, "expected \"teleport: x y -> x y\"");
            m.teleports.push_back({v[0], v[1], v[2], v[3]});
        } else {
            return fail(i, "unknown key \"" + key + "\"");
        }
    }
    if (marked_start > 1 || marked_exit > 1) return fail(0, "the start and the exit are marked at most once");
    if (marked_start && start_given) return fail(0, "the start is both marked and given");
    if (marked_exit && exit_given) return fail(0, "the exit is both marked and given");
    return true;
}

std::string map_to_text(const MapFields &m)
{
    // Tiles outside the fixed legend get characters of their own.
    std::map<int, char> chars;
    for (const auto &[c, code] : fixed_legend()) chars[code] = c;
    // Leaves out the fixed characters, the markers and ';', all of which a tile line would refuse.
    const char *spare = "abcefghijklmnopqrtvwxyzABCEFGHIJKLMNOPQRTVWYZ0$&*+,/<>^_`{}~\"'()[]\\:";
    std::vector<int> extra;
    const Layer *layers[] = {&m.solid, &m.scenery};
    for (const Layer *layer : layers)
        for (int y = 0; y < MAP_H; y++)
            for (int x = 0; x < MAP_W; x++) {
                const int code = (*layer)[x][y];
                if (!chars.count(code)) {
                    // A map with more odd codes than spare characters cannot be
                    // shown; such a map only comes from a damaged file.
                    chars[code] = *spare ? *spare++ : '?';
                    // Remembers the order in which codes were met, which is the order of the tile
                    // lines. The first code outside the legend, say 12, gets 'a', the next one
                    // 'b'.
                    extra.push_back(code);
                }
            }

    std::ostringstream out;
    out << "name: " << m.name << "\nfile: " << m.file_name << "\nnext: " << m.next_map << "\n";
    // Written as numbers and never as marks: a mark reads back as an empty cell, which would lose
    // a tile there.
    out << "start: " << m.start_x << " " << m.start_y << "\nexit: " << m.exit_x << " " << m.exit_y << "\n";
    out << "background: " << m.background << "\nscroll: " << m.scroll_vx << " " << m.scroll_vy << "\n";
    for (int code : extra) out << "tile: " << chars[code] << " " << code << "\n";
    for (const Teleport &t : m.teleports)
        out << "teleport: " << t.entrance_x << " " << t.entrance_y << " -> " << t.exit_x << " " << t.exit_y << "\n";
    const char *names[] = {"solid:", "scenery:"};
    for (int l = 0; l < 2; l++) {
        out << names[l] << "\n";
        // Row by row, as a picture is read, unlike the map file, which goes column by column.
        for (int y = 0; y < MAP_H; y++) {
            for (int x = 0; x < MAP_W; x++) out << chars[(*layers[l])[x][y]];
            out << "\n";
        }
    }
    return out.str();
}
