/*
 * Loads the resource datafiles into global pointers and hands out typed objects from them. A table
 * entry ties each pointer to its path and error message, and the game and the editor each load
 * their own selection in a fixed order. The typed getters share one checked lookup, so a missing
 * file or a wrong index gives a null pointer instead of a bad read.
 */
#include "level/datafiles.h"

#include <allegro.h>

#include "level/cells.h"
#include "level/fatal.h"

DATAFILE *player_data = nullptr;
DATAFILE *tiles_data = nullptr;
DATAFILE *build_tiles_data = nullptr;
DATAFILE *sounds_data = nullptr;
DATAFILE *backgrounds_data = nullptr;
DATAFILE *system_data = nullptr;
DATAFILE *portraits_data = nullptr;
DATAFILE *editor_data = nullptr;

namespace {

// The slot is the address of the global pointer, so the loader can fill it in through the table.
struct DatafileEntry {
    DATAFILE **slot;
    const char *path;
    const char *failure;
};

const DatafileEntry PLAYER{&player_data, "data/d_player.dat", "Failed to load player data."};
const DatafileEntry TILES{&tiles_data, "data/d_tiles.dat", "Failed to load tile data."};
const DatafileEntry BUILD_TILES{&build_tiles_data, "data/d_build_tiles.dat", "Failed to load build tile data."};
const DatafileEntry SOUNDS{&sounds_data, "data/d_sounds.dat", "Failed to load sound data."};
const DatafileEntry BACKGROUNDS{&backgrounds_data, "data/d_backgrounds.dat", "Failed to load background data."};
const DatafileEntry SYSTEM{&system_data, "data/d_system.dat", "Failed to load system data."};
const DatafileEntry PORTRAITS{&portraits_data, "data/d_portraits.dat", "Failed to load portrait data."};
const DatafileEntry EDITOR{&editor_data, "data/d_data.dat", "Failed to load data data."};

// Our datafiles carry no password; clearing it first makes sure none is left
// set by anything else.
void load_in_order(const DatafileEntry *const *entries, int count)
{
    // Allegro keeps the password as global state that applies to packed files opened afterwards,
    // so it is cleared before the first load.
    packfile_password(nullptr);
    for (int i = 0; i < count; i++) {
        *entries[i]->slot = load_datafile(entries[i]->path);
        // fatal_error never returns, so the loop goes on only with a loaded file. Files loaded
        // earlier stay in their globals.
        if (!*entries[i]->slot) fatal_error("%s", entries[i]->failure);
    }
}

// Takes the pointer by reference to null the global itself: a second unload then does nothing, and
// later lookups see the file as not loaded.
void unload(DATAFILE *&file)
{
    if (file) unload_datafile(file);
    file = nullptr;
}

const DATAFILE *object(const DATAFILE *file, int index, int type)
{
    // The order of the tests matters: the file must exist before its objects are counted, and the
    // index must be in range before its type is read.
    if (!file || index < 0 || index >= datafile_object_count(file) || file[index].type != type) return nullptr;
    return &file[index];
}

} // namespace

void load_game_datafiles()
{
    // The count passed below must match this list, as the loader cannot see the array's length.
    const DatafileEntry *order[] = {&PLAYER, &TILES, &BUILD_TILES, &SOUNDS, &BACKGROUNDS, &SYSTEM, &PORTRAITS};
    load_in_order(order, 7);
}

void unload_game_datafiles()
{
    unload(tiles_data);
    unload(player_data);
    unload(build_tiles_data);
    unload(sounds_data);
    unload(backgrounds_data);
    unload(system_data);
    unload(portraits_data);
}

void load_editor_datafiles()
{
    const DatafileEntry *order[] = {&TILES, &BUILD_TILES, &EDITOR, &BACKGROUNDS, &SYSTEM};
    load_in_order(order, 5);
}

void unload_editor_datafiles()
{
    unload(tiles_data);
    unload(build_tiles_data);
    unload(editor_data);
    unload(backgrounds_data);
}

int datafile_object_count(const DATAFILE *file)
{
    // Allegro ends a datafile array with a DAT_END object, so counting means walking the whole
    // file; a null file counts as 0.
    int n = 0;
    if (file)
        while (file[n].type != DAT_END) n++;
    return n;
}

BITMAP *data_bitmap(const DATAFILE *file, int index)
{
    const DATAFILE *o = object(file, index, DAT_BITMAP);
    return o ? static_cast<BITMAP *>(o->dat) : nullptr;
}

FONT *data_font(const DATAFILE *file, int index)
{
    const DATAFILE *o = object(file, index, DAT_FONT);
    return o ? static_cast<FONT *>(o->dat) : nullptr;
}

SAMPLE *data_sample(const DATAFILE *file, int index)
{
    const DATAFILE *o = object(file, index, DAT_SAMPLE);
    return o ? static_cast<SAMPLE *>(o->dat) : nullptr;
}

MIDI *data_midi(const DATAFILE *file, int index)
{
    const DATAFILE *o = object(file, index, DAT_MIDI);
    return o ? static_cast<MIDI *>(o->dat) : nullptr;
}

BITMAP *cell_image(int code)
{
    // Code 4 is object 4 of the tile file, while -9 maps to object 0 of the build tile file. Code
    // -1 maps to -1 and so has no image.
    if (code >= 0) return data_bitmap(tiles_data, code);
    const int special = special_cell_image(code);
    return special >= 0 ? data_bitmap(build_tiles_data, special) : nullptr;
}
