// Loading a map for play: the level's own load and Mox's part of it. Every
// way the game enters a map ends here, and so do movies and the tools.
#pragma once

// Level::load, then Mox at the map's start cell: not falling, ducking,
// looking up or walking, no crumbling block kept, not rising, his keys on,
// and appearing.
void load_map_for_play(const char *map_name);

// Level::restart, then Mox at the start as above with no step, crumbling
// block or teleport under way; the restart is counted in his statistics.
void restart_map_for_play();
