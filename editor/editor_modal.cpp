#include "editor/editor_modal.h"

#include <allegro.h>

#include <thread>

#include "editor/editor_screen.h"
#include "editor/editor_state.h"
#include "level/stop_signals.h"

namespace {

constexpr int TEXT_BACKGROUND = 1;  // the status lines' opaque background pixel

// Messages, file selectors and dialogs draw into the editor's picture, which
// is shown scaled like every frame.
void allegro_clear_screen() { clear_to_color(editor_buffer, 0); }

std::thread::id gui_thread;  // the thread running the GUI loop

// Allegro's GUI loop (the file selector, the dialogs) reads the mouse through
// these hooks on every pass: the pointer in picture pixels, and the buttons,
// which is where the picture is shown and a stop asked for meanwhile is
// acted on. The GUI's double-click timer reads the buttons too, on Allegro's
// timer thread: there the hook only answers, for a stop may be freeing the
// picture on the GUI's thread.
int gui_mouse_b_or_stop()
{
    if (std::this_thread::get_id() == gui_thread) {
        act_on_stop_request();
        show_gui_picture();
    }
    return mouse_b;
}

} // namespace

void take_gui_mouse()
{
    gui_thread = std::this_thread::get_id();
    gui_mouse_x = pointer_x;
    gui_mouse_y = pointer_y;
    gui_mouse_b = gui_mouse_b_or_stop;
}

namespace {

void allegro_show_line(int x, int y, const char *text)
{
    textprintf_ex(editor_buffer, font, x, y, makecol(255, 255, 255), TEXT_BACKGROUND, "%s", text);
}

bool allegro_select_file(const char *title, const char *message, char *path, int size, const char *ext)
{
    PictureGui gui(editor_buffer);
    allegro_clear_screen();
    allegro_show_line(0, 0, title);
    take_gui_mouse();
    return file_select_ex(message, path, ext, size, -1, -1) != 0;
}

int allegro_run_dialog(DIALOG *dialog)
{
    PictureGui gui(editor_buffer);
    take_gui_mouse();
    return do_dialog(dialog, 0);
}

void allegro_wait_for_key()
{
    PictureGui gui(editor_buffer);
    clear_keybuf();
    while (!keypressed()) {
        act_on_stop_request();
        if (keyboard_needs_poll()) poll_keyboard();
        show_gui_picture();
    }
    readkey();
}

void allegro_wait_key_up(int scancode)
{
    while (key[scancode]) {
        act_on_stop_request();
        if (keyboard_needs_poll()) poll_keyboard();
        rest(1);
    }
}

void allegro_wait_left_button_up()
{
    while (mouse_b & 1) {
        act_on_stop_request();
        if (mouse_needs_poll()) poll_mouse();
        rest(1);
    }
}

} // namespace

EditorModal allegro_editor_modal()
{
    return {allegro_select_file, allegro_run_dialog, allegro_clear_screen, allegro_show_line,
            allegro_wait_for_key, allegro_wait_key_up, allegro_wait_left_button_up, set_editor_mode};
}

EditorModal editor_modal = allegro_editor_modal();

void show_message(std::initializer_list<const char *> lines)
{
    editor_modal.clear_screen();
    int y = 0;
    for (const char *line : lines) {
        editor_modal.show_line(0, y, line);
        y += 10;
    }
    editor_modal.show_line(0, y, "Press Any Key");
    editor_modal.wait_for_key();
}
