// The properties panel below the canvas: paint layer, background, scroll
// velocity, map name, next map, end of set, and the file buttons.
#pragma once

struct BITMAP;
struct DIALOG;
class EditorButton;

// Creates and places the panel buttons and finds the highest background.
void create_properties_panel();

void update_properties_looks();

// Per tick: at most one button completes a click.
void properties_input();

void draw_properties_panel(BITMAP *target);

// The panel's actions, one per button.
void switch_paint_layer();
void background_next();
void background_previous();
void x_velocity_up();
void x_velocity_down();
void y_velocity_up();
void y_velocity_down();
void edit_map_name();
void choose_next_map();
void end_of_set();

// The panel buttons in the order they are asked for a click.
enum PanelButton {
    PANEL_SAVE,
    PANEL_LOAD,
    PANEL_NEXT_MAP,
    PANEL_COMPILE,
    PANEL_PAINT_LAYER,
    PANEL_BACKGROUND_NEXT,
    PANEL_BACKGROUND_PREVIOUS,
    PANEL_X_VELOCITY_UP,
    PANEL_X_VELOCITY_DOWN,
    PANEL_Y_VELOCITY_UP,
    PANEL_Y_VELOCITY_DOWN,
    PANEL_MAP_NAME,
    PANEL_END_OF_SET,
    PANEL_BUTTONS
};
EditorButton &panel_button(PanelButton which);

// The map name dialog, for the tests: row 0 is the edit field.
DIALOG *map_name_dialog();
