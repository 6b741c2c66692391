// The level grid and the codes stored in its cells.
#pragma once

constexpr int TILE_SIZE = 32;
constexpr int MAP_W = 20;
constexpr int MAP_H = 15;
constexpr int MAP_CELLS = MAP_W * MAP_H;

// n >= 0 is a tile of d_tiles.dat; the negative codes are the special cells.
constexpr int CELL_EMPTY = -1;
constexpr int CELL_UP_BLOCK = -2;
constexpr int CELL_STANDING_BLOCK = -3;
constexpr int CELL_DOWN_BLOCK = -4;
constexpr int CELL_ALL_RESTRICTION = -5;
constexpr int CELL_STANDING_RESTRICTION = -6;
constexpr int CELL_DOWN_RESTRICTION = -7;
constexpr int CELL_UP_RESTRICTION = -8;
constexpr int CELL_CRUMBLING = -9;
constexpr int CELL_HORIZONTAL_TUNNEL = -10;
constexpr int CELL_VERTICAL_TUNNEL = -11;

constexpr bool is_special_code(int code) { return code <= CELL_UP_BLOCK && code >= CELL_VERTICAL_TUNNEL; }
constexpr bool in_grid(int x, int y) { return x >= 0 && x < MAP_W && y >= 0 && y < MAP_H; }

// A layer is stored column by column: cell (x, y) is element x * MAP_H + y.
using Layer = int[MAP_W][MAP_H];

// The one bounds-safe way to read a cell: anything outside the grid reads as
// empty, the way the rows below the bottom edge do.
inline int cell_at(const Layer &layer, int x, int y) { return in_grid(x, y) ? layer[x][y] : CELL_EMPTY; }

// Writes outside the grid are dropped: nothing ever exists there.
inline void set_cell(Layer &layer, int x, int y, int code)
{
    if (in_grid(x, y)) layer[x][y] = code;
}

// The d_build_tiles.dat object that shows a special code, or -1 for other codes.
int special_cell_image(int code);
