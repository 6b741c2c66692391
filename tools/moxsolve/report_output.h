// The designer's reports as moxsolve prints them: as text, and as one JSON
// object for scripts and tests.
#pragma once

#include <string>

#include "game/solver/reports.h"
#include "game/solver/solver.h"

// A JSON object built field by field, in the order given.
class JsonObject {
public:
    void add(const std::string &name, const std::string &raw_value);
    void add_text(const std::string &name, const std::string &text);
    void add_number(const std::string &name, double value);
    void add_bool(const std::string &name, bool value);
    std::string str() const { return "{" + body_ + "}"; }

private:
    std::string body_;
};

std::string json_text(const std::string &text);
// "found", "unreachable", "out of states", ...
const char *search_end_name(SearchEnd end);
// The fewest moves as a report says it: "18", "unreachable", "not decided".
std::string moves_or_verdict(const SearchResult &r);

void print_ablation(const AblationResult &a);
std::string ablation_json(const AblationResult &a);
void print_count(const CountResult &c, long long cap);
std::string count_json(const CountResult &c);
void print_traps(const TrapResult &t, int lines);
std::string traps_json(const TrapResult &t);
void print_cheese(const CheeseResult &c);
std::string cheese_json(const CheeseResult &c);
// "fall to (7, 9)", "teleport (12, 4) → (3, 2)".
std::string event_text(const MoveEvent &e);
