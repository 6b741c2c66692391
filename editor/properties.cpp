#include "editor/properties.h"

#include <allegro.h>
#include <cstdio>
#include <cstring>
#include <string>

#include "level/data_index.h"
#include "level/datafiles.h"
#include "editor/editor_button.h"
#include "editor/editor_files.h"
#include "editor/editor_map.h"
#include "editor/editor_modal.h"
#include "editor/editor_state.h"
#include "editor/gui_look.h"
#include "editor/key_input.h"
#include "editor/map_history.h"
#include "editor/quit_window.h"
#include "editor/test_play.h"
#include "level/text_reader.h"

namespace {

constexpr int TEXT_BACKGROUND = 1;
constexpr int STATUS_X = 384;
constexpr int STATUS_Y = 569;
constexpr int MAX_VELOCITY = 8;
constexpr int NAME_CHARACTERS = 29;
// d_edit_proc may store up to 4 bytes per character plus the terminator.
constexpr int EDIT_BUFFER_SIZE = (NAME_CHARACTERS + 1) * 4;

struct PanelButtonLook {
    int x, y, normal, hover;
};

// Indexed by PanelButton.
const PanelButtonLook PANEL_LOOKS[PANEL_BUTTONS] = {
    {0, 568, ED_SAVE, ED_SAVE_HOVER},
    {64, 568, ED_LOAD, ED_LOAD_HOVER},
    {192, 568, ED_NEXT, ED_NEXT_HOVER},
    {256, 568, ED_COMPILE, ED_COMPILE_HOVER},
    {160, 485, ED_LAYER, ED_LAYER_HOVER},
    {317, 485, ED_RIGHT_ARROW, ED_RIGHT_ARROW_HOVER},
    {285, 485, ED_LEFT_ARROW, ED_LEFT_ARROW_HOVER},
    {467, 485, ED_PLUS, ED_PLUS_HOVER},
    {435, 485, ED_MINUS, ED_MINUS_HOVER},
    {467, 501, ED_PLUS, ED_PLUS_HOVER},
    {435, 501, ED_MINUS, ED_MINUS_HOVER},
    {128, 568, ED_NAME, ED_NAME_HOVER},
    {735, 568, ED_END, ED_END_HOVER},
};

EditorButton buttons[PANEL_BUTTONS];

// The map's name holds 31 bytes, too few for the edit field: the dialog
// edits a copy that goes back into the name afterwards.
char map_name_buffer[EDIT_BUFFER_SIZE];

char MAP_NAME_LABEL[] = "Map name:";

// Over the canvas's bottom left corner, its panel ending on the canvas's
// bottom row.
DIALOG name_dialog[2] = {
    {labelled_edit_proc, labelled_field_x(160, MAP_NAME_LABEL), 479 - LABEL_PANEL_MARGIN - LABELLED_FIELD_H + 1,
     labelled_field_w(NAME_CHARACTERS), LABELLED_FIELD_H, 0, 0, 0, D_EXIT, NAME_CHARACTERS, 0, map_name_buffer,
     MAP_NAME_LABEL, nullptr},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
};

void print(BITMAP *target, int x, int y, const char *text)
{
    textprintf_ex(target, font, x, y, makecol(255, 255, 255), TEXT_BACKGROUND, "%s", text);
}

// A velocity step: the axis moves towards its limit (-8 or 8) and the other
// axis stops; a step refused at the limit changes nothing.
void step_velocity(int &axis, int &other, int step)
{
    if (step > 0 ? axis >= MAX_VELOCITY : axis <= -MAX_VELOCITY) return;
    axis += step;
    other = 0;
}

} // namespace

void create_properties_panel()
{
    for (int i = 0; i < PANEL_BUTTONS; i++) {
        const PanelButtonLook &look = PANEL_LOOKS[i];
        BITMAP *hover = data_bitmap(editor_data, look.hover);
        buttons[i] = EditorButton(hover, hover, data_bitmap(editor_data, look.normal));
        buttons[i].place(look.x, look.y);
    }
    // Object 0 and the last object of d_backgrounds.dat are no map backgrounds.
    const int objects = datafile_object_count(backgrounds_data);
    editor.highest_background = objects > 2 ? objects - 2 : 0;
}

void update_properties_looks()
{
    for (EditorButton &b : buttons) b.update_look();
}

void switch_paint_layer() { editor.paint_scenery = !editor.paint_scenery; }

void background_next()
{
    if (++editor_map.background > editor.highest_background) editor_map.background = 0;
}

void background_previous()
{
    if (--editor_map.background < 0) editor_map.background = editor.highest_background;
}

void x_velocity_up() { step_velocity(editor_map.scroll_vx, editor_map.scroll_vy, 1); }
void x_velocity_down() { step_velocity(editor_map.scroll_vx, editor_map.scroll_vy, -1); }
void y_velocity_up() { step_velocity(editor_map.scroll_vy, editor_map.scroll_vx, 1); }
void y_velocity_down() { step_velocity(editor_map.scroll_vy, editor_map.scroll_vx, -1); }

void edit_map_name()
{
    clear_keybuf();
    ustrzcpy(map_name_buffer, sizeof map_name_buffer, editor_map.name);
    char offered[sizeof map_name_buffer];
    std::memcpy(offered, map_name_buffer, sizeof offered);
    name_dialog[0].bg = makecol(255, 255, 255);
    // Escape cancels. The copy into the edit field rewrites bytes that are
    // not UTF-8, so a name that comes back as offered is left as it was.
    if (editor_modal.run_dialog(name_dialog) == DIALOG_CANCELLED) return;
    if (std::strcmp(offered, map_name_buffer) == 0) return;
    // Cut on a character boundary.
    ustrzcpy(editor_map.name, sizeof editor_map.name, map_name_buffer);
}

void choose_next_map()
{
    if (!editor_modal.select_file(" LOADING ", "Next Map?", editor.map_file_path, sizeof editor.map_file_path,
                                  "map"))
        return;
    // The next map is the name the chosen map recorded for itself (line 2).
    // A file that cannot be read, or records no name, leaves it as it was.
    MapHeader chosen;
    read_map_header(editor.map_file_path, chosen);
    if (chosen.file_name[0] == '\0') return;
    copy_text(editor_map.next_map, sizeof editor_map.next_map, chosen.file_name);
}

void end_of_set() { copy_text(editor_map.next_map, sizeof editor_map.next_map, "end"); }

void properties_input()
{
    // The actions that open a selector, a dialog or a message: the keys that
    // closed it (Escape, Return, any key) must not act on the editor.
    auto modal = [](void (*action)()) {
        action();
        swallow_held_keys();
    };
    if (buttons[PANEL_SAVE].clicked()) modal(save_map);
    if (buttons[PANEL_LOAD].clicked()) {
        if (map_has_unsaved_changes())
            ask_before_loading(load_map);
        else
            modal(load_map);
    }
    if (buttons[PANEL_NEXT_MAP].clicked()) modal(choose_next_map);
    if (buttons[PANEL_COMPILE].clicked()) {
        clear_keybuf();
        modal(compile_level_set);
    }
    if (buttons[PANEL_PAINT_LAYER].clicked()) switch_paint_layer();
    if (buttons[PANEL_BACKGROUND_NEXT].clicked()) background_next();
    if (buttons[PANEL_BACKGROUND_PREVIOUS].clicked()) background_previous();
    if (buttons[PANEL_X_VELOCITY_UP].clicked()) x_velocity_up();
    if (buttons[PANEL_X_VELOCITY_DOWN].clicked()) x_velocity_down();
    if (buttons[PANEL_Y_VELOCITY_UP].clicked()) y_velocity_up();
    if (buttons[PANEL_Y_VELOCITY_DOWN].clicked()) y_velocity_down();
    if (buttons[PANEL_MAP_NAME].clicked()) modal(edit_map_name);
    if (buttons[PANEL_END_OF_SET].clicked()) end_of_set();
}

void draw_properties_panel(BITMAP *target)
{
    for (int i : {PANEL_SAVE, PANEL_LOAD, PANEL_MAP_NAME, PANEL_NEXT_MAP, PANEL_COMPILE}) buttons[i].draw(target);

    buttons[PANEL_PAINT_LAYER].draw(target);
    print(target, 225, 485, editor.paint_scenery ? "Tran" : "Norm");

    buttons[PANEL_BACKGROUND_PREVIOUS].draw(target);
    buttons[PANEL_BACKGROUND_NEXT].draw(target);
    char text[64];
    snprintf(text, sizeof text, "BG:%d/%d", editor_map.background, editor.highest_background);
    print(target, 349, 485, text);
    if (editor_map.background == 0) print(target, 349, 495, "Stars");

    buttons[PANEL_X_VELOCITY_DOWN].draw(target);
    buttons[PANEL_X_VELOCITY_UP].draw(target);
    snprintf(text, sizeof text, "X-Velocity:%d", editor_map.scroll_vx);
    print(target, 499, 487, text);
    buttons[PANEL_Y_VELOCITY_DOWN].draw(target);
    buttons[PANEL_Y_VELOCITY_UP].draw(target);
    snprintf(text, sizeof text, "Y-Velocity:%d", editor_map.scroll_vy);
    print(target, 499, 504, text);

    buttons[PANEL_END_OF_SET].draw(target);

    // The status line, above the map's file names.
    std::string status = map_has_unsaved_changes() ? "Unsaved changes" : "";
    const std::string trying = test_play_status();
    if (!trying.empty()) status += (status.empty() ? "" : ". ") + trying;
    if (!status.empty()) print(target, STATUS_X, STATUS_Y, status.c_str());
}

EditorButton &panel_button(PanelButton which) { return buttons[which]; }
DIALOG *map_name_dialog() { return name_dialog; }
