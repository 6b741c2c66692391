#include "editor/editor_loop.h"

#include <allegro.h>

#include "editor/canvas.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "editor/editor_map.h"
#include "editor/editor_modal.h"
#include "editor/editor_state.h"
#include "editor/key_input.h"
#include "level/fatal.h"
#include "editor/map_history.h"
#include "editor/properties.h"
#include "editor/quit_window.h"
#include "editor/test_play.h"
#include "editor/toolbar.h"

namespace {

constexpr int TEXT_BACKGROUND = 1;

// The mode id changes only once the other mode is set, so data/ed_settings.txt
// never names a mode that failed. A failed switch goes back to the mode that
// worked and says so; only when even that cannot be set again is it fatal.
void toggle_graphics_mode()
{
    const int wanted = editor.mode_id == MODE_WINDOWED ? MODE_FULLSCREEN : MODE_WINDOWED;
    const int depth = get_color_depth();
    if (editor_modal.set_mode(wanted)) {
        editor.mode_id = editor.stored_mode_id = wanted;  // a choice outlasts a one-run --window or --fullscreen
        return;
    }
    set_color_depth(depth);  // the failed attempt ended at 15 bits
    if (!editor_modal.set_mode(editor.mode_id))
        fatal_error("Sorry. You need at least a \n15bit or 16bit grahpics card");
    show_message({wanted == MODE_FULLSCREEN ? "Could not switch to full screen!" : "Could not switch to a window!",
                  editor.mode_id == MODE_FULLSCREEN ? "The editor stays full screen." : "The editor stays in a window."});
    swallow_held_keys();
}

bool ctrl_held() { return key_down(KEY_LCONTROL) || key_down(KEY_RCONTROL); }
bool shift_held() { return key_down(KEY_LSHIFT) || key_down(KEY_RSHIFT); }

// The modifiers a key wants held as it goes down: any (the single-letter
// keys act whatever else is held), Ctrl alone, or Ctrl with Shift.
enum class Chord { any, ctrl, ctrl_shift };

bool chord_held(Chord chord)
{
    switch (chord) {
    case Chord::any: return true;
    case Chord::ctrl: return ctrl_held() && !shift_held();
    case Chord::ctrl_shift: return ctrl_held() && shift_held();
    }
    return false;
}

void clear_map() { editor_map.clear(); }
void toggle_grid() { editor.grid_shown = !editor.grid_shown; }
void toggle_labels() { editor.labels_shown = !editor.labels_shown; }
void undo() { undo_map_change(); }
void redo() { redo_map_change(); }

struct KeyAction {
    int scancode;
    Chord chord;
    int EditorState::*latch;
    void (*act)();
};

// The keys that act once per press, in the order they are looked at. A key
// acts on the tick it goes down, if its chord is held then; pressing the
// modifier while the key is already down does nothing.
const KeyAction KEY_ACTIONS[] = {
    {KEY_ESC, Chord::any, &EditorState::esc_latch, open_quit_window},
    {KEY_R, Chord::any, &EditorState::r_latch, clear_map},
    {KEY_L, Chord::any, &EditorState::l_latch, switch_paint_layer},
    {KEY_G, Chord::any, &EditorState::g_latch, toggle_grid},
    {KEY_B, Chord::any, &EditorState::b_latch, toggle_labels},
    {KEY_F, Chord::any, &EditorState::f_latch, toggle_graphics_mode},
    {KEY_Z, Chord::ctrl, &EditorState::undo_latch, undo},
    {KEY_Y, Chord::ctrl, &EditorState::redo_latch, redo},
    {KEY_Z, Chord::ctrl_shift, &EditorState::redo_shift_latch, redo},
    {KEY_F5, Chord::any, &EditorState::play_latch, test_play_map},
    {KEY_F6, Chord::any, &EditorState::solve_latch, solve_map},
    {KEY_F7, Chord::any, &EditorState::watch_latch, watch_solution},
};

void global_keys()
{
    if (take_close_request()) open_quit_window();
    // Z hides the solid layer, but not as part of Ctrl+Z.
    editor.solid_visible = !(key_down(KEY_Z) && !ctrl_held());
    editor.scenery_visible = !key_down(KEY_X);
    for (const KeyAction &k : KEY_ACTIONS)
        if (key_pressed(editor.*k.latch, k.scancode) && chord_held(k.chord)) k.act();
}

// A drag paints one cell after another, and a placed teleport waits for its
// destination: each is recorded as one step once it ends.
bool stroke_open() { return (mouse_b & 1) || editor.waiting_for_teleport_exit; }

void print(BITMAP *target, int x, int y, const char *format, const char *text)
{
    textprintf_ex(target, font, x, y, makecol(255, 255, 255), TEXT_BACKGROUND, format, text);
}

const char *hidden_layer_text()
{
    if (!editor.solid_visible && !editor.scenery_visible) return "Hidden Layer: BOTH";
    if (!editor.solid_visible) return "Hidden Layer: BLOCK";
    if (!editor.scenery_visible) return "Hidden Layer: TRANS";
    return nullptr;
}

void draw_grid(BITMAP *canvas)
{
    const int red = makecol(255, 0, 0);
    for (int i = 0; i < MAP_H; i++) hline(canvas, 0, TILE_SIZE * i, CANVAS_W, red);
    for (int i = 0; i < MAP_W; i++) vline(canvas, TILE_SIZE * i, 0, CANVAS_H, red);
}

} // namespace

void editor_logic_step()
{
    release_swallowed_keys();
    poll_test_play();  // also while a window or a dialog is open
    if (editor.confirm_open) {
        take_close_request();  // the close button does nothing here, as ESC
        quit_window_input();
        return;
    }
    if (editor.waiting_for_teleport_exit) {
        teleport_destination_input();
    } else {
        global_keys();
        update_properties_looks();
        update_toolbar_looks();
        toolbar_input();
        properties_input();
        canvas_input();
    }
    if (!stroke_open()) record_map_changes();
}

void draw_editor_frame()
{
    BITMAP *buffer = editor_buffer;
    BITMAP *canvas = editor_canvas;
    // A backdrop that covers the whole buffer leaves nothing to clear.
    BITMAP *backdrop = data_bitmap(editor_data, ED_BACKDROP);
    if (!backdrop || backdrop->w < buffer->w || backdrop->h < buffer->h) clear_to_color(buffer, 0);
    clear_to_color(canvas, makecol(255, 100, 100));
    if (backdrop) blit(backdrop, buffer, 0, 0, 0, 0, 800, 600);
    draw_properties_panel(buffer);
    draw_map(canvas);
    if (editor.grid_shown) draw_grid(canvas);
    blit(canvas, buffer, 0, 0, buffer->w - canvas->w, 0, canvas->w, canvas->h);
    draw_palette_and_toolbar(buffer);
    print(buffer, 0, 558, "Map Name: %s", editor_map.name);
    print(buffer, 384, 580, "Current Map: %s", editor_map.file_name);
    print(buffer, 384, 590, "Next Map   : %s", editor_map.next_map);
    if (editor.waiting_for_teleport_exit)
        print(buffer, 160, 470, "%s", "Use RIGHT mouse button to select the teleport desitnation");
    if (const char *hidden = hidden_layer_text()) print(buffer, 160, 470, "%s", hidden);
    if (editor.confirm_open) draw_quit_window(buffer);
}

void present_editor_frame() { show_editor_picture(editor_buffer); }
