// The one way into a map, which wire_subsystems installs as enter_map.
#pragma once

#include "game/core/map_entry.h"

// Play is reset (reset_play_state) and what this way in keeps is put back;
// then the map is loaded and Mox appears at its start cell.
// - Every way keeps the keyboard, which is the player's and not the map's:
//   the keys held down, the latches that wait for their release, the eight
//   bindings. The ways that leave play (a new game, a saved game, a level
//   set, a lesson) stop a movie first, which lets go of the keys it held.
// - A restart keeps the statistics (and counts itself) and the background's
//   scroll; a restart and the next level keep the way Mox faces.
// - A lesson keeps the lesson and step its caller set, and has no banner;
//   a restart leaves the banner as it is; every other way starts it.
// - The credits level is loaded from the default set and starts the credits;
//   every other way ends them.
// - A new game and a saved game set the game-in-progress flag, a level set
//   and a lesson clear it, the others keep it.
void enter_map_for_play(MapEntry how, const char *map_name);
