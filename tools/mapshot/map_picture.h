// Pictures of maps drawn headless with the game's own drawing (draw_level,
// Player::draw): one map at full size, or a contact sheet of a whole level
// chain with each map's number and name.
//
// Needs Allegro installed (SYSTEM_NONE is enough), a colour depth of 15 or
// more, and the game datafiles loaded; prepare_map_pictures does the rest of
// the set-up once.
#pragma once

#include <string>

struct BITMAP;

// The level view's animation timing, the star field (from a fixed seed, so
// pictures repeat) and the player's level hooks.
void prepare_map_pictures();

// Draws the map at path (640x480): the background, both layers, the exit and
// the teleports, and Mox standing at the start, facing right. False (with
// error) for a map that cannot be opened; the target is left untouched then.
bool draw_map_picture(const std::string &path, BITMAP *target, std::string &error);

// A picture of every map of the chain that starts at first_map_name in dir
// (ending in "/" or empty), half size, in chain order, up to four across, each
// under a label with its number, name and file name; labels are cut to their
// picture's width. NULL (with error) when the chain names a
// map that cannot be drawn, comes round in a loop or holds no map.
BITMAP *draw_contact_sheet(const std::string &dir, const std::string &first_map_name, std::string &error);

// Saves a picture as BMP; false on failure.
bool save_picture(const std::string &path, BITMAP *picture);
