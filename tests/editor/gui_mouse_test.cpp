// Allegro's GUI reads the editor's mouse hooks on two threads: the GUI loop's
// own and, for double clicks, Allegro's timer thread.
#include <allegro.h>
#include <gtest/gtest.h>
#include <thread>

#include "editor/editor_modal.h"
#include "editor/editor_screen.h"
#include "tests/editor/editor_fixture.h"

using namespace editor_test;

// A stop may be freeing the picture on the GUI's thread while the timer
// thread asks for the buttons: that read must not touch the picture (here
// there is none at all, as after the shutdown freed it).
TEST_F(EditorTest, TheGuiButtonHookDrawsNothingOffTheGuiThread)
{
    take_gui_mouse();
    BITMAP *const kept = editor_buffer;
    editor_buffer = nullptr;
    gui_set_screen(nullptr);
    int buttons = -1;
    std::thread timer([&] { buttons = gui_mouse_b(); });
    timer.join();
    editor_buffer = kept;
    EXPECT_EQ(buttons, mouse_b);
}
