// The editor's file operations, each a modal excursion started from the
// properties panel: saving and loading the map, and compiling a level set.
#pragma once

struct DIALOG;

// "Save as?": writes the map; the current map becomes the chosen file's name.
// A map that cannot be written is reported and the editor goes on.
void save_map();

// "Load?": clears the map and reads the chosen file into it.
void load_map();

// "First map?": walks the chain from the chosen map to "end" and, when every
// map of it exists, names the set and writes the level set file.
void compile_level_set();

// Asks for the level set's name (the compiler runs it); Escape keeps the name
// used before.
void edit_level_set_name();

// The level set name dialog, for the tests: row 0 is the edit field.
DIALOG *level_set_name_dialog();
