#include "game/help/play_help.h"

#include <allegro.h>
#include <cstdio>
#include <utility>
#include <vector>

#include "game/help/hint_search.h"
#include "game/help/hint_view.h"
#include "game/player/player.h"
#include "game/script/text_box.h"
#include "level/data_index.h"
#include "level/level.h"

const char *const NO_WAY_TEXT = "There is no way to the exit from here.";
const char *const NOT_DECIDED_TEXT = "The way to the exit from here|could not be found in time.";
const char *const WHAT_TO_DO_TEXT = "Backspace takes back a move,|%s restarts.";
const char *const WHAT_TO_DO_NO_UNDO_TEXT = "%s restarts.";

std::string help_message(const char *found, bool undo_on, const char *restart_key_name)
{
    char what_to_do[128];
    std::snprintf(what_to_do, sizeof what_to_do, undo_on ? WHAT_TO_DO_TEXT : WHAT_TO_DO_NO_UNDO_TEXT,
                  restart_key_name);
    return std::string(found) + "|" + what_to_do;
}

namespace {

HintSearch search;

bool hint_wanted = false;  // H pressed, not yet answered
bool warnings_on = false;  // a hint was asked in this map
char restart_name[32] = "R";
bool undo_on = true;

bool shown = false;  // a hint's picture, for the moment it answers
HintPicture picture;
UndoStep shown_for{};

bool checked = false;  // the last moment a search answered, and what it said
UndoStep checked_at{};
bool no_way = false;

// The last way found, move by move, and where each move starts: a moment on
// it is answered at once.
std::vector<UndoStep> known_path;
std::vector<SolutionStep> known_steps;

bool now_is(const UndoStep &moment) { return stands_as(moment, player.state(), level); }

void say_in_box(const char *found)
{
    text_box.say(help_message(found, undo_on, restart_name).c_str(), 0, 0, 0, PORTRAIT_NEUTRAL);
}

// What was found for the moment: the next move of a way (nullptr when Mox
// is on his way into the exit already) or none.
void take(const UndoStep &moment, RestVerdict verdict, const SolutionStep *next)
{
    checked = true;
    checked_at = moment;
    no_way = verdict == RestVerdict::unreachable;
    if (!hint_wanted) return;
    hint_wanted = false;
    switch (verdict) {
    case RestVerdict::moves:
        if (!next) return;
        picture = hint_picture(moment.mox, *next);
        shown_for = moment;
        shown = true;
        break;
    case RestVerdict::unreachable: say_in_box(NO_WAY_TEXT); break;
    case RestVerdict::not_decided: say_in_box(NOT_DECIDED_TEXT); break;
    }
}

void take(HintAnswer &answer)
{
    const RestAnswer &found = answer.found;
    take(search.question(), found.verdict, found.steps.empty() ? nullptr : &found.steps.front());
    if (found.verdict != RestVerdict::moves || answer.path.empty()) return;
    known_path = std::move(answer.path);
    known_steps.assign(found.steps.begin(), found.steps.begin() + static_cast<long>(known_path.size()));
}

// The present moment on the last way found: its move is answered at once.
bool take_known()
{
    for (size_t i = 0; i < known_path.size(); i++)
        if (now_is(known_path[i])) {
            take(known_path[i], RestVerdict::moves, &known_steps[i]);
            return true;
        }
    return false;
}

} // namespace

void ask_for_hint(const char *restart_key_name, bool undo_key_on)
{
    std::snprintf(restart_name, sizeof restart_name, "%s", restart_key_name);
    undo_on = undo_key_on;
    hint_wanted = true;
    warnings_on = true;
    // Asked again for the same moment: the answer comes again.
    checked = false;
}

void update_help()
{
    HintAnswer answer;
    if (search.take_answer(answer) && now_is(search.question())) take(answer);
    // Mox has moved on: that search answers nothing any more.
    if (search.busy() && !now_is(search.question())) search.cancel();
    if (!is_at_rest(player.state())) return;
    const bool needed = hint_wanted || (warnings_on && !(checked && now_is(checked_at)));
    if (!needed || search.busy() || take_known()) return;
    search.start(player.state(), level);
}

void forget_help(bool same_map)
{
    search.cancel();
    hint_wanted = false;
    shown = false;
    checked = false;
    no_way = false;
    if (same_map) return;
    warnings_on = false;
    known_path.clear();
    known_steps.clear();
}

void draw_help(BITMAP *target)
{
    if (shown && now_is(shown_for)) draw_hint(target, picture);
    if (dead_end_marked()) draw_dead_end_mark(target, player.x, player.y);
}

bool help_searching() { return search.busy(); }
bool hint_waiting() { return hint_wanted; }
bool dead_end_marked() { return warnings_on && checked && no_way && now_is(checked_at); }
const HintPicture *shown_hint() { return shown && now_is(shown_for) ? &picture : nullptr; }

void stop_help() { search.cancel(); }
