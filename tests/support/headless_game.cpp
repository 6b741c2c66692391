/*
 * Builds and takes down the game state around each test. SetUp loads the data, saves the
 * replaceable hooks, then wires the subsystems and silences the presenter; TearDown frees the text
 * box and back buffer and drops the guard, whose destructor writes the saved hooks back and resets
 * play. The same reset runs at both ends, so a test starts from the state the guard leaves.
 */
#include "tests/support/headless_game.h"

#include <allegro.h>

#include "game/core/audio.h"
#include "game/core/back_buffer.h"
#include "game/core/banner.h"
#include "game/core/block_strips.h"
#include "game/core/key_handover.h"
#include "game/core/level_view.h"
#include "game/core/map_entry.h"
#include "game/core/message_box.h"
#include "game/menu/menu_hooks.h"
#include "game/script/play_state.h"
#include "game/script/text_box.h"
#include "game/spine/play_screens.h"
#include "game/spine/startup.h"
#include "game/story/credits.h"
#include "level/current_set.h"
#include "level/level.h"
#include "level/ticks.h"
#include "tests/support/test_support.h"

namespace mox::test {

namespace {

// Play reset, the credits and the banner off, the level cleared, every key
// up, no tick pending, the default set current.
void put_play_at_rest()
{
    reset_play_state();
    rest_credits();
    banner.active = 0;
    level.clear();
    for (int k = 0; k < KEY_MAX; k++) key[k] = 0;
    forget_held_keys();
    tick_counter = 0;
    make_default_set_current(true);
}

} // namespace

struct SeamGuard::Saved {
    // The initialisers read the globals while this object is made, so making one is the whole act
    // of saving.
    void (*present)() = present_frame;
    PlayScreens screens = play_screens;
    MenuHooks hooks = menu_hooks;
    void (*sound)(int) = sound_observer;
    void (*message)(const char *) = message_observer;
    MapEntryFunction entry = installed_map_entry();
};

SeamGuard::SeamGuard() : saved_(std::make_unique<Saved>()) {}

SeamGuard::~SeamGuard()
{
    present_frame = saved_->present;
    play_screens = saved_->screens;
    menu_hooks = saved_->hooks;
    sound_observer = saved_->sound;
    message_observer = saved_->message;
    install_map_entry(saved_->entry);
    put_play_at_rest();
}

void HeadlessGame::SetUp()
{
    ASSERT_TRUE(load_game_data());
    // Before wire_subsystems(), so that the guard holds the values from before the wiring and not
    // those it installs.
    guard_ = std::make_unique<SeamGuard>();
    compute_block_strip_frames();
    set_level_animation_timing();
    wire_subsystems();
    put_play_at_rest();
    text_box.init();
    create_back_buffer();
    present_frame = [] {};
}

void HeadlessGame::TearDown()
{
    text_box.destroy();
    destroy_back_buffer();
    guard_.reset();
}

} // namespace mox::test
