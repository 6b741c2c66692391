/*
 * Plays the part of the player, the clock and the listener while menus run without a screen. SetUp
 * hangs its functions on the game's hooks: a presented frame advances the tick counter and loads
 * the next scripted keys, and a sample or message is appended to the running test's record. The
 * script and its counters are shared by the whole file, so SetUp empties them for each test.
 */
#include "tests/menu/menu_fixture.h"

#include "game/core/audio.h"
#include "game/core/back_buffer.h"
#include "game/core/message_box.h"
#include "game/menu/menu_hooks.h"
#include "game/menu/scroll_arrows.h"
#include "game/menu/title_backdrop.h"
#include "level/ticks.h"

namespace {

std::vector<std::vector<int>> scripted;
size_t next_frame = 0;
long esc_frames = 0;
MenuTest *running = nullptr;

void scripted_frame()
{
    tick_counter++;
    for (int k = 0; k < KEY_MAX; k++) key[k] = 0;
    if (next_frame < scripted.size()) {
        for (int k : scripted[next_frame++]) key[k] = 1;
    } else {
        key[KEY_ESC] = (esc_frames++ % 2) == 0;
    }
}

void hear(int sample)
{
    if (running) running->sounds.push_back(sample);
}

void see(const char *text)
{
    if (running) running->messages.push_back(text);
}

} // namespace

void script_keys(std::vector<std::vector<int>> frames)
{
    scripted = std::move(frames);
    next_frame = 0;
    esc_frames = 0;
}

void press_only(std::initializer_list<int> keys)
{
    for (int k = 0; k < KEY_MAX; k++) key[k] = 0;
    for (int k : keys) key[k] = 1;
}

std::string map_text(const std::string &title, const std::string &file, const std::string &next)
{
    return title + "\n" + file + "\n" + next + "\n";
}

MenuTest *current_menu_test() { return running; }

void MenuTest::SetUp()
{
    HeadlessGame::SetUp();
    running = this;
    script_keys({});
    present_frame = scripted_frame;
    sound_observer = hear;
    message_observer = see;
    menu_hooks = {no_intro_scene, no_options_menu, no_quit};
    title_backdrop = TitleBackdrop();
    scroll_arrows = ScrollArrows();
}

void MenuTest::TearDown()
{
    HeadlessGame::TearDown();
    // Cleared last, so a sample played during the base teardown still finds its fixture.
    running = nullptr;
}
