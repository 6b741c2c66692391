// The ways into a map. The one way in, which resets play and does what each
// way needs (the banner, the credits, the game-in-progress flag), belongs to
// the spine; it installs it at start-up, and the menus and the lessons,
// floors below the spine, call it through here.
#pragma once

enum class MapEntry {
    new_game,     // the main menu's New Game
    loaded_game,  // a saved game, at the level chosen in the start-level window
    level_set,    // a level set chosen in the options menu
    lesson,       // a tutorial lesson; tutorial_lesson and tutorial_step are set first
    next_level,   // the level after a completed one
    credits,      // the credits level after the ending
    restart,      // the restart key: the map again by its own name
};

// Enters map_name of the current set (level_dir) as `how` says; a restart
// ignores the name. Does nothing until the spine has installed its way in.
void enter_map(MapEntry how, const char *map_name);

using MapEntryFunction = void (*)(MapEntry how, const char *map_name);
void install_map_entry(MapEntryFunction enter);
MapEntryFunction installed_map_entry();
