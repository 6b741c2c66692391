// The resource datafiles: loaded once at start-up, addressed by the object
// numbers of data_index.h, unloaded at shutdown.
#pragma once

struct DATAFILE;
struct BITMAP;
struct FONT;
struct SAMPLE;
struct MIDI;

extern DATAFILE *player_data;       // data/d_player.dat
extern DATAFILE *tiles_data;        // data/d_tiles.dat
extern DATAFILE *build_tiles_data;  // data/d_build_tiles.dat
extern DATAFILE *sounds_data;       // data/d_sounds.dat
extern DATAFILE *backgrounds_data;  // data/d_backgrounds.dat
extern DATAFILE *system_data;       // data/d_system.dat
extern DATAFILE *portraits_data;    // data/d_portraits.dat
extern DATAFILE *editor_data;       // data/d_data.dat (editor only)

// The game's seven datafiles, in order; a failure is fatal with its message.
// Must run after the graphics mode is set (or, headless, after the colour
// depth is chosen), so bitmaps convert to the screen's pixel layout.
void load_game_datafiles();
void unload_game_datafiles();

// The editor's five: tiles, build tiles, editor data, backgrounds, system.
void load_editor_datafiles();
void unload_editor_datafiles();

// Objects before the end marker.
int datafile_object_count(const DATAFILE *file);

// Typed, bounds-checked access: nullptr when the file is not loaded, the
// index is out of range or the object is of another kind.
BITMAP *data_bitmap(const DATAFILE *file, int index);
FONT *data_font(const DATAFILE *file, int index);
SAMPLE *data_sample(const DATAFILE *file, int index);
MIDI *data_midi(const DATAFILE *file, int index);

// The image of a cell code: a tile (code >= 0) or a special code; nullptr for
// codes that have no image (empty, unknown, or beyond the tile datafile).
BITMAP *cell_image(int code);
