// Maps as text: a picture of the map, one character per cell, plus its header,
// so maps can be written, reviewed and diffed by hand and in tests.
//
//   name: First Steps          (header lines: "key: value")
//   file: level1.map
//   next: level2.map
//   start: 1 12                 (optional when the picture marks '@')
//   exit: 18 12                 (optional when the picture marks 'X')
//   background: 1
//   scroll: 1 0                 (x and y velocity)
//   tile: g 12                  (legend: character g stands for tile 12)
//   teleport: 3 4 -> 16 2       (entrance x y -> exit x y, in list order)
//   solid:
//   ....................        (15 rows of 20 characters)
//   scenery:                    (optional; the same for the scenery layer)
//
// Cell characters: '.' empty, '#' tile 0, '1'..'9' tiles 1..9, 'U' Up Block,
// 'S' Standing Block, 'D' Down Block, '!' All Restriction, 's' Standing
// Restriction, 'd' Down Restriction, 'u' Up Restriction, '%' Crumbling Block,
// '=' Horizontal Tunnel, '|' Vertical Tunnel; '@' and 'X' mark the start and
// the exit on an empty cell. Other tiles need a "tile:" legend line. Lines
// starting with ';' are comments.
#pragma once

#include <string>

#include "level/map_file.h"

// Parses a text map into m (cleared first to an empty map: no teleports,
// background 1, scroll 1 0, start 0 0, exit 19 14). On a mistake returns false
// and describes it, with its line number, in error.
bool map_from_text(const std::string &text, MapFields &m, std::string &error);

// Writes m as text; map_from_text of the result gives m back exactly.
std::string map_to_text(const MapFields &m);
