// The options menu, the screen mode switch, the key configuration and the
// names of keys.
#include <allegro.h>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/core/back_buffer.h"
#include "game/core/game_state.h"
#include "game/spine/key_config.h"
#include "game/spine/key_name.h"
#include "game/spine/options_menu.h"
#include "game/spine/startup.h"
#include "game/core/screen_mode.h"
#include "game/core/settings.h"
#include "game/player/player.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "tests/menu/menu_fixture.h"

namespace {

class OptionsTest : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        // These are globals that outlive a test. The settings texts expected below, such as 255,
        // 255 and 0, count on starting from here.
        sound_volume = music_volume = VOLUME_MAX;
        windowed = 0;
    }
    void TearDown() override
    {
        // Tests put stand_in_graphics_mode into this hook, so the real function has to return
        // before another test sets a mode.
        try_graphics_mode = set_allegro_graphics_mode;
        sound_volume = music_volume = VOLUME_MAX;
        windowed = 0;
        MenuTest::TearDown();
    }
    OptionsMenu options;
};

TEST_F(OptionsTest, VolumesStepBy51WithinTheirLimitsAndSoundOnlyWhenTheyChange)
{
    // A press that leaves the volume unchanged is silent, so sounds_heard counts changes, not
    // presses. Music from 100 goes 49, 0, 0: three presses, two sounds. Music from 0 reaches 255
    // after five steps of 51, and the last two of its seven presses are silent.
    struct Case {
        int item, start, key, presses;
        int end, sounds_heard;
    } cases[] = {
        {OPTION_SOUND, 255, KEY_LEFT, 1, 204, 1},
        {OPTION_SOUND, 255, KEY_RIGHT, 1, 255, 0},  // at the top: nothing, not even a sound
        {OPTION_SOUND, 51, KEY_LEFT, 3, 0, 1},
        {OPTION_MUSIC, 0, KEY_RIGHT, 7, 255, 5},
        {OPTION_MUSIC, 0, KEY_LEFT, 1, 0, 0},
        {OPTION_MUSIC, 100, KEY_LEFT, 3, 0, 2},     // hand-edited: stops at 0
        {OPTION_SOUND, 230, KEY_RIGHT, 2, 255, 1},
    };
    for (const Case &c : cases) {
        options.open();
        while (options.item != c.item) tap(options, KEY_DOWN);
        int &volume = c.item == OPTION_SOUND ? sound_volume : music_volume;
        volume = c.start;
        // Emptied only now, because moving the cursor to the item has played sounds of its own.
        sounds.clear();
        for (int i = 0; i < c.presses; i++) tap(options, c.key);
        EXPECT_EQ(volume, c.end) << "item " << c.item << " from " << c.start;
        EXPECT_EQ(static_cast<int>(sounds.size()), c.sounds_heard) << "item " << c.item << " from " << c.start;
    }
    // Left and Right do nothing on the other items.
    options.open();
    // open() puts the cursor on the sound volume, and one Up from there wraps round to Back.
    tap(options, KEY_UP);
    ASSERT_EQ(options.item, OPTION_BACK);
    sound_volume = 102;
    tap(options, KEY_LEFT);
    EXPECT_EQ(sound_volume, 102);
}

TEST_F(OptionsTest, AVolumeBarShowsOnePictureForEachStepBegun)
{
    // Picture k (from 1) stands at x = (width of the entries picture) + 100 + 32k.
    const int entries_w = data_bitmap(system_data, SYS_OPTIONS_ENTRIES)->w;
    // The count is the volume divided by 51 and rounded up: 51 gives one picture, 52 already
    // begins the second, and 255 gives five.
    struct Case {
        int volume, pictures;
    } cases[] = {{0, 0}, {51, 1}, {52, 2}, {255, 5}};
    for (const Case &c : cases) {
        sound_volume = c.volume;
        BITMAP *with = create_bitmap(640, 480);
        options.draw(with);
        // The same screen at volume 0 serves as the blank. The music volume is equal in both
        // drawings, so the pixels that differ belong to the sound bar.
        sound_volume = 0;
        BITMAP *without = create_bitmap(640, 480);
        options.draw(without);
        int shown = 0;
        // Goes one place beyond the longest bar, so that a sixth picture would be counted and fail
        // the case of 255.
        for (int k = 1; k <= 6; k++) {
            bool differs = false;
            for (int y = 200; y < 228 && !differs; y++)
                for (int x = 0; x < 28 && !differs; x++) {
                    const int px = entries_w + 100 + 32 * k + x;
                    differs = px < 640 && getpixel(with, px, y) != getpixel(without, px, y);
                }
            shown += differs;
        }
        EXPECT_EQ(shown, c.pictures) << "volume " << c.volume;
        destroy_bitmap(with);
        destroy_bitmap(without);
    }
}

TEST_F(OptionsTest, LeavingTheOptionsWritesTheSettings)
{
    // One Left takes the sound from 255 to 204, two take the music to 153. Two Ups then lead from
    // music over sound to Back. The file holds sound, music and the window flag in that order,
    // with no line end after the last.
    options.open();
    tap(options, KEY_LEFT);
    tap(options, KEY_DOWN);
    tap(options, KEY_LEFT);
    tap(options, KEY_LEFT);
    tap(options, KEY_UP);
    tap(options, KEY_UP);
    ASSERT_EQ(options.item, OPTION_BACK);
    ASSERT_TRUE(tap(options, KEY_ENTER));
    EXPECT_EQ(sounds.back(), SOUND_MENU_SELECT);
    EXPECT_TRUE(options.act());
    EXPECT_EQ(dir.read("data/settings.txt"), "204\n153\n0");
}

// Which of the four modes (driver x depth) can be set, and what the switch
// must end in.
std::vector<std::pair<int, int>> modes_tried;
std::vector<std::pair<int, int>> modes_available;

// Notes the attempt before it answers, so modes_tried also holds the refused ones and its last
// element is the mode that was set last.
bool stand_in_graphics_mode(int driver, int depth, int, int)
{
    modes_tried.emplace_back(driver, depth);
    for (const auto &m : modes_available)
        if (m == std::make_pair(driver, depth)) return true;
    return false;
}

TEST_F(OptionsTest, ASwitchThatFailsGoesBackToTheModeInUseAndTheSettingsSayWhichItIs)
{
    const int W = GFX_AUTODETECT_WINDOWED, F = GFX_AUTODETECT_FULLSCREEN;
    // Each case starts in one mode and asks for the other. If the new driver works at either
    // depth, the switch stays there without a message: with only {W, 15} and {F, 16} to be had,
    // leaving full screen ends in {W, 15}. If it works at neither, the old driver is set again,
    // the flag keeps its value and one message appears.
    struct Case {
        const char *what;
        int from_windowed;
        std::vector<std::pair<int, int>> available;
        int windowed_after;
        bool message;
        std::pair<int, int> last_mode;
    } cases[] = {
        {"to a window", 0, {{W, 16}, {F, 16}}, 1, false, {W, 16}},
        {"to a window at 15 bits", 0, {{W, 15}, {F, 16}}, 1, false, {W, 15}},
        {"no window: back to full screen", 0, {{F, 16}}, 0, true, {F, 16}},
        {"to full screen", 1, {{W, 16}, {F, 15}}, 0, false, {F, 15}},
        {"no full screen: back to the window", 1, {{W, 16}}, 1, true, {W, 16}},
    };
    try_graphics_mode = stand_in_graphics_mode;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        windowed = c.from_windowed;
        modes_available = c.available;
        modes_tried.clear();
        messages.clear();
        options.open();
        while (options.item != OPTION_SCREEN_MODE) tap(options, KEY_DOWN);
        ASSERT_TRUE(tap(options, KEY_ENTER));
        // False keeps the menu open after a switch, whether it worked or not; only Back makes
        // act() return true.
        EXPECT_FALSE(options.act());
        EXPECT_EQ(windowed, c.windowed_after);
        EXPECT_EQ(modes_tried.back(), c.last_mode) << "the mode set last is the one in use";
        EXPECT_EQ(messages.size(), c.message ? 1u : 0u);
        while (options.item != OPTION_BACK) tap(options, KEY_DOWN);
        tap(options, KEY_ENTER);
        options.act();
        EXPECT_EQ(dir.read("data/settings.txt"), "255\n255\n" + std::to_string(c.windowed_after));
        // A latch still set would make the next case's Enter look like a held key.
        confirm_latch = 0;
    }
    // Each case empties the messages, so these come from the last one, where full screen was
    // missing. The test for an empty list turns a missing message into a failed comparison instead
    // of an access past the end.
    EXPECT_EQ(messages.empty() ? "" : messages[0], "Sorry. Full screen does \nnot work on your system!");
}

using OptionsDeathTest = OptionsTest;

// EXPECT_EXIT runs the call in a child process, so the exit ends only that child. The list of
// modes is a global and must be emptied here, as the switch test leaves its last case in it.
TEST_F(OptionsDeathTest, NoModeAtAllIsFatal)
{
    try_graphics_mode = stand_in_graphics_mode;
    modes_available.clear();
    EXPECT_EXIT(toggle_screen_mode(), testing::ExitedWithCode(1), "");
}

class KeyConfigTest : public OptionsTest {
protected:
    void SetUp() override
    {
        OptionsTest::SetUp();
        keys.open();
    }
    // Enter on the item starts the wait; Enter let go, then the new key.
    void bind(int item, int new_key)
    {
        while (keys.item != item) tap(keys, KEY_DOWN);
        // The order of the ticks matters: Enter goes down, stays down for one tick and is let go
        // before the new key comes. This is what lets Enter itself be bound: bind(4, KEY_ENTER)
        // works only because the second Enter follows a tick without keys.
        tick_with(keys, {KEY_ENTER});
        // A failed ASSERT returns from bind() alone; the test that called it carries on.
        ASSERT_TRUE(keys.waiting());
        tick_with(keys, {KEY_ENTER});
        ASSERT_TRUE(keys.waiting()) << "the Enter that started the wait is not the new key";
        tick_with(keys, {});
        tick_with(keys, {new_key});
        tick_with(keys, {});
    }
    KeyConfig keys;
};

TEST_F(KeyConfigTest, ANewKeyIsBoundAndOneBoundElsewhereIsRefused)
{
    bind(0, KEY_W);
    EXPECT_EQ(player.keys[Action::up], KEY_W);
    EXPECT_FALSE(keys.waiting());

    sounds.clear();
    // A key in use elsewhere ends the wait with the refusal sound and leaves the old binding in
    // place.
    bind(7, KEY_W);  // the save key may not take the up key's W
    EXPECT_EQ(player.keys[Action::save], KEY_S);
    EXPECT_EQ(sounds.back(), SOUND_REFUSED);
    EXPECT_FALSE(keys.waiting());

    bind(7, KEY_S);  // its own key again: accepted
    EXPECT_EQ(player.keys[Action::save], KEY_S);
    EXPECT_NE(sounds.back(), SOUND_REFUSED);

    bind(4, KEY_ENTER);  // Enter pressed afresh can be bound
    EXPECT_EQ(player.keys[Action::act], KEY_ENTER);
}

TEST_F(KeyConfigTest, EscAndTheFKeysAreNeverBoundAndEscGivesUpWithoutASound)
{
    for (int never : {KEY_F1, KEY_F7, KEY_F12, KEY_ENTER_PAD}) {
        bind(2, never);
        EXPECT_EQ(player.keys[Action::left], KEY_LEFT);
        // Unlike a key that is bound elsewhere, a key that can never be bound is passed over and
        // the wait goes on. ESC has to end it before the next round can move the cursor.
        EXPECT_TRUE(keys.waiting());
        sounds.clear();
        tick_with(keys, {KEY_ESC});
        EXPECT_FALSE(keys.waiting());
        EXPECT_TRUE(sounds.empty());
    }
    EXPECT_EQ(player.keys[Action::left], KEY_LEFT);
}

TEST_F(KeyConfigTest, TheCursorWrapsOverTheBindingsAndDoneLeaves)
{
    tap(keys, KEY_UP);
    EXPECT_EQ(keys.item, KEY_CONFIG_DONE);
    tap(keys, KEY_DOWN);
    EXPECT_EQ(keys.item, 0);
    tap(keys, KEY_UP);
    EXPECT_TRUE(tap(keys, KEY_SPACE)) << "the action key chooses as Enter does";
    EXPECT_TRUE(tap(keys, KEY_ENTER));
}

// Pixels of a binding's field that differ between two frames of the screen.
int field_changes(KeyConfig &keys, int item, BITMAP *before)
{
    // Draws the screen, counts within the item's row (32 pixels high, the first from y = 180),
    // then copies the new picture into before. Each call therefore compares with the call before
    // it, not with the first drawing.
    keys.draw(back_buffer);
    int changed = 0;
    for (int y = 180 + 32 * item; y < 212 + 32 * item; y++)
        for (int x = 200; x < 400; x++) changed += getpixel(back_buffer, x, y) != getpixel(before, x, y);
    blit(back_buffer, before, 0, 0, 0, 0, 640, 480);
    return changed;
}

TEST_F(KeyConfigTest, ARowWaitingForItsKeySaysSoAndEscLeavesAsBackDoes)
{
    ASSERT_TRUE(mox::test::load_game_data());
    BITMAP *before = create_bitmap(640, 480);
    ASSERT_NE(before, nullptr);
    keys.draw(before);
    tick_with(keys, {KEY_SPACE});
    ASSERT_TRUE(keys.waiting()) << "the action key starts the wait too";
    EXPECT_GT(field_changes(keys, 0, before), 20) << "the field shows that it waits";
    tick_with(keys, {KEY_SPACE});
    EXPECT_TRUE(keys.waiting()) << "the key that started the wait is not taken";
    tick_with(keys, {});
    tick_with(keys, {KEY_W});
    EXPECT_FALSE(keys.waiting());
    EXPECT_EQ(player.keys[Action::up], KEY_W);
    EXPECT_GT(field_changes(keys, 0, before), 20) << "and then the new key";
    destroy_bitmap(before);

    // ESC that gives up a wait does not also leave; a new press does.
    tick_with(keys, {KEY_ENTER});
    ASSERT_TRUE(keys.waiting());
    EXPECT_FALSE(tick_with(keys, {KEY_ESC}));
    EXPECT_FALSE(keys.waiting());
    EXPECT_FALSE(tick_with(keys, {KEY_ESC}));
    tick_with(keys, {});
    EXPECT_TRUE(tick_with(keys, {KEY_ESC}));

    // The options menu: ESC is Back, and the settings are written.
    options.open();
    // The ESC that left the key configuration was never let go in a tick, so the latch is cleared
    // to make the next ESC a new press.
    esc_latch = 0;
    sound_volume = 102;
    EXPECT_TRUE(tick_with(options, {KEY_ESC}));
    EXPECT_TRUE(options.act());
    EXPECT_EQ(dir.read(SETTINGS_FILE), "102\n255\n0");
}

// Start-up without the mode the settings ask for takes the other one, as
// the options menu does, says so, and records the mode in use.
TEST_F(OptionsTest, StartUpWithoutTheModeAskedForTakesTheOtherAndRecordsIt)
{
    const int W = GFX_AUTODETECT_WINDOWED, F = GFX_AUTODETECT_FULLSCREEN;
    // The driver asked for is kept at either depth before the other driver is considered: with {F,
    // 15} and {W, 16}, a request for full screen stays there at 15 bits, silently. Only a change
    // of driver shows a message and writes the file.
    struct Case {
        const char *what;
        int asked_windowed;
        std::vector<std::pair<int, int>> available;
        int windowed_after;
        const char *message;  // null: none, and no settings written
    } cases[] = {
        {"no full screen", 0, {{W, 15}}, 1, "Sorry. Full screen does \nnot work on your system!"},
        {"no window", 1, {{F, 16}}, 0, "Sorry. Windowed does \nnot work on your system!"},
        {"full screen at 15 bits", 0, {{F, 15}, {W, 16}}, 0, nullptr},
    };
    try_graphics_mode = stand_in_graphics_mode;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Removed for each case, so that finding the file afterwards proves this case wrote it.
        std::remove(SETTINGS_FILE);
        windowed = c.asked_windowed;
        modes_available = c.available;
        messages.clear();
        set_graphics_mode();
        EXPECT_EQ(windowed, c.windowed_after);
        if (c.message) {
            EXPECT_EQ(messages, std::vector<std::string>{c.message});
            EXPECT_EQ(dir.read(SETTINGS_FILE), "255\n255\n" + std::to_string(c.windowed_after));
        } else {
            EXPECT_TRUE(messages.empty());
            EXPECT_FALSE(exists(SETTINGS_FILE));
        }
    }
}

TEST(KeyNameTest, NamesEveryScancode)
{
    // Codes that have no name, among them 0, a negative one and the one after KEY_ENTER_PAD, must
    // give the text "ERROR", so a caller can print the result without checking the code first.
    struct Case {
        int scancode;
        bool capitals;
        const char *name;
    } cases[] = {
        {KEY_A, true, "A"},          {KEY_Z, false, "z"},          {KEY_0, true, "0"},
        {KEY_9, false, "9"},         {KEY_0_PAD, true, "KEY PAD 0"}, {KEY_9_PAD, true, "KEY PAD 9"},
        {KEY_F1, true, "ERROR"},     {KEY_ESC, true, "ERROR"},     {0, true, "ERROR"},
        {-3, true, "ERROR"},         {KEY_ENTER_PAD + 1, true, "ERROR"}, {KEY_TILDE, true, "~"},
        {KEY_MINUS, true, ""},       {KEY_ENTER, true, "ENTER"},   {KEY_BACKSLASH, true, "/"},
        {KEY_BACKSLASH2, true, "/"}, {KEY_SLASH, true, "\\"},      {KEY_SPACE, true, "SPACE"},
        {KEY_PGDN, true, "PAGE DOWN"}, {KEY_UP, true, "UP"},       {KEY_DEL_PAD, true, "KEY PAD DEL"},
        {KEY_ENTER_PAD, true, "KEY PAD ENTER"}, {KEY_ASTERISK, false, "*"},
    };
    for (const Case &c : cases) EXPECT_STREQ(key_name(c.scancode, c.capitals), c.name) << c.scancode;
}

} // namespace
