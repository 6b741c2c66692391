// What follows in the game loop when Mox's rules report the end of a level or
// a fall off the map, at the place of the tick where they report it (the
// game loop's tick hooks).
#pragma once

// The statistics, then the next map, the ending and the credits level, or the
// main menu (after a lesson or the credits level); then the banner.
void complete_level();

// The wipe and the same map again. Not a restart: the statistics stay.
void reload_after_fall();
