// Hints in play. H asks for the next move toward the exit from where Mox
// stands: once he is at rest a search starts beside the game loop, and its
// answer is drawn over the level (an arrow, a ghost block, a cross) or told
// in the text box when there is no way or none was found in time. From then
// on in this map, every new moment at rest is searched too, and a mark over
// Mox shows when it left no way to the exit.
#pragma once

#include <string>

#include "game/help/hint_view.h"

struct BITMAP;

// The texts the text box shows, with Mox's portrait: what the search found,
// then what the player can do ("|" breaks a line; %s is the restart key).
extern const char *const NO_WAY_TEXT;
extern const char *const NOT_DECIDED_TEXT;
extern const char *const WHAT_TO_DO_TEXT;
extern const char *const WHAT_TO_DO_NO_UNDO_TEXT;  // when a binding has taken Backspace

// The whole message the text box shows.
std::string help_message(const char *found, bool undo_on, const char *restart_key_name);

// H was pressed: the hint comes for the first moment Mox is at rest. The
// restart key's name goes into the message of a lost way; undo_on says
// whether Backspace takes back a move.
void ask_for_hint(const char *restart_key_name, bool undo_on);

// Once per tick of play, after Mox's rules: takes a search's answer, starts
// the search a moment at rest needs, drops one whose moment has passed.
void update_help();

// Every way into a map, and ESC: any search is cancelled and its answer
// dropped, the hint and the mark go. The same map (a restart, ESC) keeps the
// warnings on and the way last found; any other map ends them.
void forget_help(bool same_map);

// The hint and the mark, over the level and Mox.
void draw_help(BITMAP *target);

// A search is running beside the game loop.
bool help_searching();
// A hint is asked and not yet answered.
bool hint_waiting();
// The mark over Mox shows.
bool dead_end_marked();
// The hint drawn now, or nullptr.
const HintPicture *shown_hint();

// For the shutdown: ends the worker.
void stop_help();
