// The tile palette, its page buttons, the tool preview and the tool bar.
#pragma once

struct BITMAP;
class EditorButton;

// Creates and places the page and tool buttons and counts the tiles.
void create_toolbar();

void update_toolbar_looks();

// Per tick: page buttons, palette picking, tool buttons.
void toolbar_input();

void draw_palette_and_toolbar(BITMAP *target);

// The button of a tool, or nullptr for TOOL_TILE.
EditorButton *tool_button(int tool);
EditorButton &previous_page_button();
EditorButton &next_page_button();
