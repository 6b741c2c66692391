// Movies as text: a short, hand-writable form of a movie file (.nmv).
//
//   ; comment
//   folder: data/levels/tutorial/   (line 1 of the movie)
//   map: lesson_1_1.map             (line 2; read for the start and the cells)
//   start: 64 352                   (pixels; default: the map's start cell)
//   facing: left                    (right, the default, or left)
//   stance: ducking                 (standing, the default, ducking, looking_up)
//   falling: yes                    (no, the default, or yes)
//   cells: map                      (the map's solid layer, the default, or empty)
//   cell: 5 13 -3                   (then this cell holds this code; repeatable)
//   keys:
//   wait 42
//   right 40, action 1
//   left+action 3
//
// After "keys:", each item is a key set and a tick count: the keys held down
// together ("up", "down", "left", "right", "action" joined by '+', or "wait"
// for none) for that many ticks. Items are separated by commas or new lines.
// Paths are relative to the working directory, like the game's.
#pragma once

#include <string>

#include "level/movie_file.h"

// Compiles text into m. On a mistake returns false and describes it, with its
// line number, in error.
bool movie_from_text(const std::string &text, MovieFields &m, std::string &error);

// Writes m as text. The cells are given as differences from the map's solid
// layer when the map can be read, otherwise from an empty layer.
std::string movie_to_text(const MovieFields &m);
