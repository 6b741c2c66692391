// Shared set-up of the editor tests: fresh editor state, the pointer and keys
// under the test's control, and a scripted stand-in for the modal
// excursions (file selectors, dialogs, key waits).
#pragma once

#include <allegro.h>
#include <deque>
#include <functional>
#include <initializer_list>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/properties.h"

namespace editor_test {

// What the stand-in for the modal excursions was asked and will answer.
struct ModalScript {
    // Answers to the file selectors, in order: a path, or "" to cancel.
    std::deque<std::string> files;
    // Called as the text dialog runs, with the dialog's edit field.
    std::function<void(DIALOG *)> on_dialog;
    // What the dialog gives back: the row that closed it, or DIALOG_CANCELLED.
    int dialog_result = 0;
    std::vector<std::string> selector_messages;  // e.g. "Save as?"
    std::vector<std::string> selector_starts;    // the path each selector opened with
    std::vector<std::string> lines;              // text written to the screen
    int key_waits = 0;
    int button_waits = 0;  // waits for the left mouse button to go up
    int dialogs = 0;
    std::vector<int> modes;          // graphics modes asked for
    std::vector<int> failing_modes;  // modes that cannot be set
    // Keys that go down inside every selector, dialog, key wait and button
    // wait and are still down when it returns, as the key that closed it is.
    std::vector<int> keys_inside;
};

extern ModalScript script;

// Loads the editor's five datafiles from the repository once.
void load_editor_data();

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs n logic ticks.
    static void tick(int n = 1);
    static void pointer(int x, int y, int buttons = 0);
    // Moves to the screen point, presses and releases the left button over
    // one tick each, as a user's click does.
    static void click_at(int x, int y);
    // Left click on canvas cell (cx, cy), then the button goes up.
    static void click_cell(int cx, int cy, int buttons = 1);
    // Clicks a button of the properties panel.
    static void click_panel(PanelButton which);
    // Holds the keys together for a tick, then lets them go for a tick.
    static void press_keys(std::initializer_list<int> scancodes);
    static bool saw_line(const std::string &text);
};

} // namespace editor_test
