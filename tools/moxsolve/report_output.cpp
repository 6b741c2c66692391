/*
 * Turns the results of the solver's reports into readable lines on standard output and into JSON
 * strings. Each report has a printing function and a JSON one that read the same result; the JSON
 * one returns its text and leaves the output to the caller. JSON is built from the inside out:
 * rows become JsonObject strings, json_list joins them, and the outer object takes the list as a
 * raw value.
 */
#include "tools/moxsolve/report_output.h"

#include <cstdio>

namespace {

std::string cell(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
const char *facing_name(int facing) { return facing == 0 ? "right" : "left"; }

// The items must be JSON already, since they are joined without quoting; no items give "[]".
std::string json_list(const std::vector<std::string> &items)
{
    std::string out = "[";
    for (size_t i = 0; i < items.size(); i++) out += (i ? "," : "") + items[i];
    return out + "]";
}

} // namespace

std::string json_text(const std::string &text)
{
    std::string out = "\"";
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// raw_value goes in as it stands, so it must be complete JSON. Adding a = 1 and then b = 2 leaves
// "a":1,"b":2 in body_, and str() puts the braces round it. A name added twice appears twice.
void JsonObject::add(const std::string &name, const std::string &raw_value)
{
    if (!body_.empty()) body_ += ",";
    body_ += json_text(name) + ":" + raw_value;
}

void JsonObject::add_text(const std::string &name, const std::string &text) { add(name, json_text(text)); }

void JsonObject::add_number(const std::string &name, double value)
{
    char buf[32];
    // 15 significant digits print whole numbers below 10^15 in full, so 250000 stays 250000. The
    // value must be finite, because JSON has no form for infinity or NaN.
    std::snprintf(buf, sizeof buf, "%.15g", value);
    add(name, buf);
}

void JsonObject::add_bool(const std::string &name, bool value) { add(name, value ? "true" : "false"); }

const char *search_end_name(SearchEnd end)
{
    switch (end) {
    case SearchEnd::found: return "found";
    case SearchEnd::unreachable: return "unreachable";
    case SearchEnd::out_of_states: return "out of states";
    case SearchEnd::out_of_time: return "out of time";
    case SearchEnd::cancelled: return "cancelled";
    case SearchEnd::failed: break;
    }
    return "failed";
}

std::string moves_or_verdict(const SearchResult &r)
{
    if (r.end == SearchEnd::found) return std::to_string(r.moves.size());
    if (r.end == SearchEnd::unreachable) return "unreachable";
    // A search that was cancelled, failed or ran out of budget proves nothing about the exit, so
    // these ends all read the same.
    return "not decided";
}

void print_ablation(const AblationResult &a)
{
    std::printf("ablate:   the fewest moves %s as the map stands; with each kind of cell turned to tile, and to empty:\n",
                moves_or_verdict(a.as_is).c_str());
    if (a.rows.empty()) std::printf("          no special cells and no teleports\n");
    for (const AblationRow &row : a.rows) {
        const std::string name = row.kind + " x" + std::to_string(row.cells);
        const std::string verdict = !row.decided ? "not decided" : row.needed ? "needed" : "not needed";
        // Teleports have no tile variant: their one change is removal, whose result is kept in
        // as_empty.
        if (row.kind == "teleports")
            std::printf("          %-30s removed: %-27s %s\n", name.c_str(), moves_or_verdict(row.as_empty).c_str(),
                        verdict.c_str());
        else
            std::printf("          %-30s tile: %-12s empty: %-12s %s\n", name.c_str(),
                        moves_or_verdict(row.as_tile).c_str(), moves_or_verdict(row.as_empty).c_str(), verdict.c_str());
    }
}

std::string ablation_json(const AblationResult &a)
{
    std::vector<std::string> rows;
    for (const AblationRow &row : a.rows) {
        JsonObject o;
        o.add_text("kind", row.kind);
        o.add_number("cells", row.cells);
        if (row.kind != "teleports") o.add_text("as_tile", moves_or_verdict(row.as_tile));
        o.add_text(row.kind == "teleports" ? "removed" : "as_empty", moves_or_verdict(row.as_empty));
        // Both flags are written, so a script must read decided before it relies on needed, as the
        // printed form does.
        o.add_bool("needed", row.needed);
        o.add_bool("decided", row.decided);
        rows.push_back(o.str());
    }
    JsonObject o;
    o.add_text("as_is", moves_or_verdict(a.as_is));
    o.add("kinds", json_list(rows));
    return o.str();
}

void print_count(const CountResult &c, long long cap)
{
    // The order matters: count and fewest are used only once the search has ended with found, and
    // a capped count is given as more than cap, not as a total.
    if (c.end == SearchEnd::unreachable)
        std::printf("count:    no solution\n");
    else if (c.end != SearchEnd::found)
        std::printf("count:    not decided: %s after %lld states\n", search_end_name(c.end), c.states);
    else if (c.capped)
        std::printf("count:    more than %lld distinct shortest solutions of %d moves\n", cap, c.fewest);
    else
        std::printf("count:    %lld distinct shortest solution%s of %d moves\n", c.count, c.count == 1 ? "" : "s",
                    c.fewest);
}

std::string count_json(const CountResult &c)
{
    JsonObject o;
    // The other fields are written whatever the end is, so a reader has to look at end first.
    o.add_text("end", search_end_name(c.end));
    o.add_number("fewest", c.fewest);
    o.add_number("count", static_cast<double>(c.count));
    o.add_bool("capped", c.capped);
    return o.str();
}

void print_traps(const TrapResult &t, int lines)
{
    // A search that stopped early still lists the dead ends it proved; with none proved, the
    // heading promises no list.
    if (t.end != SearchEnd::found) {
        std::printf("traps:    not all searched (%s after %lld states): %lld dead ends proved over cells%s\n",
                    search_end_name(t.end), t.states, t.dead, t.dead ? "; the moves into them:" : "");
    } else if (t.dead == 0) {
        std::printf("traps:    none: the exit can be reached from every one of the %lld reachable rest states\n",
                    t.states);
        return;
    } else {
        std::printf("traps:    %lld of the %lld reachable rest states cannot reach the exit; the moves into them:\n",
                    t.dead, t.states);
    }
    int shown = 0;
    for (const TrapEntry &e : t.entries) {
        if (shown++ == lines) {
            std::printf("          ... and %zu more\n", t.entries.size() - static_cast<size_t>(lines));
            break;
        }
        std::printf("          at %s facing %s, %s: stuck at %s facing %s (%lld state%s)\n",
                    cell(e.from_x, e.from_y).c_str(), facing_name(e.from_facing), move_name(e.move),
                    cell(e.to_x, e.to_y).c_str(), facing_name(e.to_facing), e.states, e.states == 1 ? "" : "s");
    }
}

std::string traps_json(const TrapResult &t)
{
    std::vector<std::string> entries;
    for (const TrapEntry &e : t.entries) {
        JsonObject o;
        // A cell is a raw pair such as [3,4], since add_text would make it a string.
        o.add("from", "[" + std::to_string(e.from_x) + "," + std::to_string(e.from_y) + "]");
        o.add_text("from_facing", facing_name(e.from_facing));
        o.add_text("move", move_name(e.move));
        o.add("to", "[" + std::to_string(e.to_x) + "," + std::to_string(e.to_y) + "]");
        o.add_text("to_facing", facing_name(e.to_facing));
        o.add_number("states", static_cast<double>(e.states));
        entries.push_back(o.str());
    }
    JsonObject o;
    o.add_text("end", search_end_name(t.end));
    o.add_number("states", static_cast<double>(t.states));
    o.add_number("dead", static_cast<double>(t.dead));
    o.add("entries", json_list(entries));
    return o.str();
}

void print_cheese(const CheeseResult &c)
{
    std::printf("cheese:   %d of %zu careless plays finish the map%s\n", c.finished, c.plays.size(),
                c.finished ? " (marked *)" : "");
    for (const CheesePlay &p : c.plays)
        std::printf("        %s %-55s %s\n", p.finished ? "*" : " ", p.name.c_str(), p.ending.c_str());
}

std::string cheese_json(const CheeseResult &c)
{
    std::vector<std::string> plays;
    for (const CheesePlay &p : c.plays) {
        JsonObject o;
        o.add_text("name", p.name);
        o.add_bool("finished", p.finished);
        o.add_text("ending", p.ending);
        plays.push_back(o.str());
    }
    JsonObject o;
    // Here finished is the number of plays that finish; inside each play the same name is true or
    // false.
    o.add_number("finished", c.finished);
    o.add("plays", json_list(plays));
    return o.str();
}

std::string event_text(const MoveEvent &e)
{
    // A teleport needs both cells; any other kind is worded as a fall, by its landing cell alone.
    if (e.kind == MoveEvent::teleport) return "teleport " + cell(e.from_x, e.from_y) + " \u2192 " + cell(e.to_x, e.to_y);
    return "fall to " + cell(e.to_x, e.to_y);
}
