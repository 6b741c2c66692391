// What follows in the game loop when Mox's rules report the end of a level or
// a fall off the map, at the place of the tick where they report it.
#pragma once

// Runs Player::update and acts on what it reports: after a fall off the map,
// the wipe and the map again, then the rest of the tick on it; after the exit,
// level completion.
void player_step();

// The statistics, then the next map, the ending and the credits level, or the
// main menu (after a lesson or the credits level); then the banner.
void complete_level();

// The wipe and the same map again. Not a restart: the statistics stay.
void reload_after_fall();
