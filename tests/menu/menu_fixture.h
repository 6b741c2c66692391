// Headless menus: the real datafiles, a scratch folder laid out like the
// game's, play reset, and the screens run by the one modal loop with keys
// that a script sets frame by frame, as a player would press them.
#pragma once

#include <allegro.h>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/headless_game.h"
#include "tests/support/test_support.h"

// Key states for the frames to come: each presented frame lets one tick pass
// and puts the next state into Allegro's key array (every other key up).
// Once the script runs out, ESC is pressed and released over and over, so a
// screen that waits for a key the script lacks ends instead of hanging.
void script_keys(std::vector<std::vector<int>> frames);

// Sets exactly these keys down, every other key up.
void press_only(std::initializer_list<int> keys);

// One tick of a screen with the keys given down (all others up).
template <class Screen>
auto tick_with(Screen &shown, std::initializer_list<int> keys)
{
    press_only(keys);
    return shown.step();
}

// Presses a key for one tick and releases it for the next, as a short press;
// what the pressed tick's step returned.
template <class Screen>
auto tap(Screen &shown, int scancode)
{
    const auto pressed = tick_with(shown, {scancode});
    tick_with(shown, {});
    return pressed;
}

// A map file: its name, its own file name and its next map (the rest of a
// map may be left out; the level then loads empty).
std::string map_text(const std::string &title, const std::string &file, const std::string &next);

class MenuTest : public mox::test::HeadlessGame {
protected:
    void SetUp() override;
    void TearDown() override;

    mox::test::ScratchDir dir;

public:
    std::vector<int> sounds;          // samples played, in order
    std::vector<std::string> messages;  // message boxes shown
};

// The fixture's instance while a test runs (sounds and messages land there).
MenuTest *current_menu_test();
