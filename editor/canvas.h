// The map canvas: what the mouse does to the map, and drawing the map.
#pragma once

struct BITMAP;

constexpr int CANVAS_X = 160;  // the canvas's left edge on the screen
constexpr int CANVAS_W = 640;
constexpr int CANVAS_H = 480;

// Per tick while the pointer is over the canvas: the left button applies the
// current tool (dragging paints), the right button picks the tool from the
// cell under the pointer.
void canvas_input();

// Per tick while a placed teleport waits for its destination: a right click
// on the canvas sets it, ends the wait and picks from that cell. A right
// click anywhere else is not a cell of the map and keeps the wait going.
void teleport_destination_input();

// Right-button picking on cell (cx, cy).
void pick_tool(int cx, int cy);

// The background picture, both layers, the teleports and the markers.
void draw_map(BITMAP *canvas);
