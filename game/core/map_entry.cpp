/*
 * Forwards map entry through a pointer that is never null: installing null brings back the
 * do-nothing default.
 */
#include "game/core/map_entry.h"

namespace {

void no_map_entry(MapEntry, const char *) {}

MapEntryFunction installed = no_map_entry;

} // namespace

void enter_map(MapEntry how, const char *map_name) { installed(how, map_name); }

void install_map_entry(MapEntryFunction enter) { installed = enter ? enter : no_map_entry; }

MapEntryFunction installed_map_entry() { return installed; }
