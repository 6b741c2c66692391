/*
 * Puts the editor into a known state for each test and drives it without a user. The test sets
 * Allegro's pointer and key variables, and tick() runs the editor's logic steps, which read them.
 * Where the editor would stop for a selector, a dialog or a key, it calls through editor_modal
 * into the fakes here, which record the request in the shared script and return the next answer
 * from it. Answers must therefore be in the script before the tick or call that needs them.
 */
#include "tests/editor/editor_fixture.h"

#include <filesystem>

#include "editor/canvas.h"
#include "level/datafiles.h"
#include "editor/editor_loop.h"
#include "editor/editor_map.h"
#include "editor/editor_modal.h"
#include "editor/properties.h"
#include "editor/quit_window.h"
#include "tests/support/test_support.h"
#include "editor/toolbar.h"

namespace editor_test {

ModalScript script;

namespace {

// Leaves the keys down; they go up when the editor waits for their release or when the test clears
// them.
void press_keys_inside()
{
    for (int k : script.keys_inside) key[k] = 1;
}

bool fake_select_file(const char *, const char *message, char *path, int size, const char *)
{
    press_keys_inside();
    script.selector_messages.push_back(message);
    script.selector_starts.push_back(path);
    // With no answers left, a selector counts as cancelled, and path stays as it was.
    if (script.files.empty()) return false;
    const std::string answer = script.files.front();
    script.files.pop_front();
    if (answer.empty()) return false;
    // As Allegro's selector does: its field takes size / 4 - 1 characters
    // (UTF-8 needs up to 4 bytes a character), and what is typed is cut there.
    ustrzcpy(path, size, answer.substr(0, static_cast<size_t>(size / 4 - 1)).c_str());
    return true;
}

int fake_run_dialog(DIALOG *dialog)
{
    press_keys_inside();
    script.dialogs++;
    if (script.on_dialog) script.on_dialog(dialog);
    return script.dialog_result;
}

void fake_clear_screen() {}
void fake_show_line(int, int, const char *text) { script.lines.push_back(text); }
void fake_wait_for_key()
{
    press_keys_inside();
    script.key_waits++;
}
void fake_wait_key_up(int scancode) { key[scancode] = 0; }
void fake_wait_left_button_up()
{
    press_keys_inside();
    script.button_waits++;
    // Clears just the left button's bit, so a held right button stays down.
    mouse_b &= ~1;
}

// As the real one, a failed switch leaves the colour depth at 15 bits.
bool fake_set_mode(int mode)
{
    script.modes.push_back(mode);
    for (int failing : script.failing_modes)
        if (failing == mode) {
            set_color_depth(15);
            return false;
        }
    return true;
}

} // namespace

void load_editor_data()
{
    if (editor_data) return;
    const auto previous = std::filesystem::current_path();
    // The datafiles are found from the repository's root, so the working folder is switched for
    // the load and then put back.
    std::filesystem::current_path(mox::test::repo_path(""));
    load_editor_datafiles();
    std::filesystem::current_path(previous);
}

void EditorTest::SetUp()
{
    load_editor_data();
    editor = EditorState();
    editor_map = EditorMap();
    create_properties_panel();
    create_toolbar();
    script = ModalScript();
    editor_modal = {fake_select_file, fake_run_dialog, fake_clear_screen, fake_show_line,
                    fake_wait_for_key, fake_wait_key_up, fake_wait_left_button_up, fake_set_mode};
    for (int i = 0; i < KEY_MAX; i++) key[i] = 0;
    take_close_request();
    // Parked over the backdrop strip: no button, no canvas, no palette.
    pointer(140, 10);
    // Settle every button's state at the parked pointer.
    tick();
}

void EditorTest::TearDown()
{
    editor_modal = allegro_editor_modal();
    for (int i = 0; i < KEY_MAX; i++) key[i] = 0;
    // Undoes the 15 bits that a failed mode switch leaves behind, which would otherwise reach the
    // next test.
    set_color_depth(16);
}

void EditorTest::tick(int n)
{
    for (int i = 0; i < n; i++) editor_logic_step();
}

void EditorTest::pointer(int x, int y, int buttons)
{
    mouse_x = x;
    mouse_y = y;
    mouse_b = buttons;
}

void EditorTest::click_at(int x, int y)
{
    // One tick with the button up comes first, so that the press arrives over a place the pointer
    // is already on.
    pointer(x, y);
    tick();
    pointer(x, y, 1);
    tick();
    pointer(x, y);
    tick();
}

void EditorTest::click_cell(int cx, int cy, int buttons)
{
    pointer(CANVAS_X + cx * TILE_SIZE + 16, cy * TILE_SIZE + 16, buttons);
    tick();
    pointer(CANVAS_X + cx * TILE_SIZE + 16, cy * TILE_SIZE + 16);
    tick();
}

bool EditorTest::saw_line(const std::string &text)
{
    for (const std::string &l : script.lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

} // namespace editor_test
