#include "editor/quit_window.h"

#include <allegro.h>
#include <atomic>

#include "editor/editor_screen.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "editor/editor_modal.h"
#include "editor/editor_shutdown.h"
#include "editor/editor_state.h"
#include "editor/key_input.h"
#include "editor/map_history.h"
#include "level/fatal.h"

namespace {

// Raised by the window's close button, on Allegro's own thread.
std::atomic<bool> close_requested{false};

// What "Yes" to the question before loading runs.
void (*load_after_asking)() = nullptr;

constexpr int WINDOW_W = 300;
constexpr int WINDOW_H = 100;
// The note goes between the question (system font, 27 pixels high) and the
// buttons, 50 pixels down the window: only the small default font fits.
constexpr int NOTE_Y = 36;

// Fixed places of the two buttons on the 800x600 screen.
bool pointer_on_yes() { return pointer_x() >= 267 && pointer_x() <= 378 && pointer_y() >= 305 && pointer_y() <= 352; }
bool pointer_on_no() { return pointer_x() >= 419 && pointer_x() <= 535 && pointer_y() >= 305 && pointer_y() <= 352; }

void stretch_piece(BITMAP *target, int index, int x, int y, int w, int h)
{
    BITMAP *piece = data_bitmap(system_data, index);
    if (piece) stretch_blit(piece, target, 0, 0, piece->w, piece->h, x, y, w, h);
}

int piece_w(int index)
{
    BITMAP *piece = data_bitmap(system_data, index);
    return piece ? piece->w : 0;
}

int piece_h(int index)
{
    BITMAP *piece = data_bitmap(system_data, index);
    return piece ? piece->h : 0;
}

void corner(BITMAP *target, int index, int x, int y)
{
    BITMAP *piece = data_bitmap(system_data, index);
    if (piece) draw_sprite(target, piece, x, y);
}

void draw_button(BITMAP *target, FONT *f, bool chosen, int centre_x, const char *label)
{
    BITMAP *normal = data_bitmap(system_data, SYS_BUTTON_SELECTED);
    BITMAP *image = data_bitmap(system_data, chosen ? SYS_BUTTON_SELECTED : SYS_BUTTON);
    const int bw = normal ? normal->w : 0;
    const int bh = normal ? normal->h : 0;
    const int x = centre_x - bw / 2;
    const int y = target->h / 2;
    if (image) draw_sprite(target, image, x, y);
    textprintf_ex(target, f, x + bw / 2 - text_length(f, label) / 2, y + bh / 2 - text_height(f) / 2,
                  makecol(255, 255, 255), -1, "%s", label);
}

} // namespace

void on_close_button() { close_requested.store(true); }

bool take_close_request() { return close_requested.exchange(false); }

void open_quit_window()
{
    editor.question = ConfirmQuestion::quit;
    editor.confirm_open = true;
}

void ask_before_loading(void (*load)())
{
    load_after_asking = load;
    editor.question = ConfirmQuestion::load;
    editor.load_choice = 0;
    editor.confirm_open = true;
}

namespace {

// The press that said "Yes" must be over before the file selector opens: a
// held Return would choose a file in it at once, a held mouse button would
// click into its list.
void load_after_yes(bool by_mouse)
{
    editor.confirm_open = false;
    if (by_mouse)
        editor_modal.wait_left_button_up();
    else
        editor_modal.wait_key_up(KEY_ENTER);
    clear_keybuf();
    if (load_after_asking) load_after_asking();
    swallow_held_keys();
}

void answer_yes(bool by_mouse)
{
    if (editor.question == ConfirmQuestion::quit) editor_shutdown(0);
    load_after_yes(by_mouse);
}

} // namespace

void quit_window_input()
{
    int &choice = editor.question == ConfirmQuestion::load ? editor.load_choice : editor.confirm_choice;
    if (key_pressed(editor.confirm_right_latch, KEY_RIGHT)) choice = !choice;
    if (key_pressed(editor.confirm_left_latch, KEY_LEFT)) choice = !choice;
    if (key_pressed(editor.confirm_enter_latch, KEY_ENTER)) {
        if (choice == 1) {
            answer_yes(false);
            return;
        }
        editor.confirm_open = false;
    }
    // Escape does nothing to the quit question; it declines loading.
    if (editor.question == ConfirmQuestion::load && key_pressed(editor.esc_latch, KEY_ESC)) editor.confirm_open = false;
    // The mouse is looked at on the same tick, whatever Enter did.
    if (!(mouse_b & 1)) return;
    if (pointer_on_yes()) {
        answer_yes(true);
        return;
    }
    if (pointer_on_no()) {
        editor.confirm_open = false;
        // The press must not reach the canvas below: the step ends only once
        // the button is up, and the frame is not redrawn meanwhile.
        editor_modal.wait_left_button_up();
        swallow_held_keys();
    }
}

ConfirmText confirm_text()
{
    const char *question = editor.question == ConfirmQuestion::load ? "Load Another Map?" : "Are You Sure?";
    return {question, map_has_unsaved_changes() ? "The map has unsaved changes." : nullptr};
}

void draw_quit_window(BITMAP *target)
{
    BITMAP *window = create_bitmap(WINDOW_W, WINDOW_H);
    if (!window) fatal_error("Could not create confirmation\nwindow bitmap!");
    clear_to_color(window, makecol(141, 147, 197));
    FONT *f = data_font(system_data, SYS_FONT_MAIN);
    if (!f) f = font;
    const ConfirmText text = confirm_text();
    textprintf_ex(window, f, WINDOW_W / 2 - text_length(f, text.question) / 2, 5, makecol(255, 255, 255), -1, "%s",
                  text.question);
    if (text.note)
        textprintf_centre_ex(window, font, WINDOW_W / 2, NOTE_Y, makecol(32, 24, 80), -1, "%s", text.note);

    // The buffer has the screen's size.
    const int x = target->w / 2 - WINDOW_W / 2;
    const int y = target->h / 2 - WINDOW_H / 2;
    const int lw = piece_w(SYS_FRAME_LEFT), th = piece_h(SYS_FRAME_TOP), bh = piece_h(SYS_FRAME_BOTTOM);
    stretch_piece(target, SYS_FRAME_LEFT, x - lw, y, lw, WINDOW_H);
    stretch_piece(target, SYS_FRAME_RIGHT, x + WINDOW_W, y, piece_w(SYS_FRAME_RIGHT), WINDOW_H);
    stretch_piece(target, SYS_FRAME_TOP, x, y - th, WINDOW_W, th);
    stretch_piece(target, SYS_FRAME_BOTTOM, x, y + WINDOW_H, WINDOW_W, bh);
    corner(target, SYS_FRAME_TOP_LEFT, x - piece_w(SYS_FRAME_TOP_LEFT), y - piece_h(SYS_FRAME_TOP_LEFT));
    corner(target, SYS_FRAME_BOTTOM_LEFT, x - piece_w(SYS_FRAME_BOTTOM_LEFT), y + WINDOW_H);
    corner(target, SYS_FRAME_TOP_RIGHT, x + WINDOW_W, y - piece_h(SYS_FRAME_TOP_RIGHT));
    corner(target, SYS_FRAME_BOTTOM_RIGHT, x + WINDOW_W, y + WINDOW_H);

    blit(window, target, 0, 0, x, y, WINDOW_W, WINDOW_H);
    draw_button(target, f, editor.confirm_choice == 1, target->w / 2 - WINDOW_W / 4, "Yes");
    draw_button(target, f, editor.confirm_choice == 0, target->w / 2 + WINDOW_W / 4, "No");
    destroy_bitmap(window);
}
