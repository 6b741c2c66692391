/*
 * Plays a key script against the real main loop and records the messages that appear. play_script
 * turns each line into key presses, waits or checks, and everything that advances the game goes
 * through tick, which appends to shown when a message begins. The say lines build a parallel list
 * of expected messages, returned for the test to compare with shown. SetUp has to run first, since
 * it connects the menu counter.
 */
#include "tests/script/play_fixture.h"

#include <allegro.h>
#include <sstream>

#include "game/core/banner.h"
#include "game/spine/game_loop.h"
#include "game/core/game_state.h"
#include "game/spine/play_screens.h"
#include "game/player/player.h"
#include "game/script/movie.h"
#include "game/script/text_box.h"
#include "level/ticks.h"

namespace mox::test {

namespace {

// count_menu takes no arguments, so it reaches the running test's menu_openings through this
// pointer, which SetUp sets again for each test.
int *openings = nullptr;
void count_menu() { ++*openings; }

// The keys of a "right+action" item, or false for a word that is none.
bool parse_keys(const std::string &word, std::vector<int> &keys)
{
    std::stringstream parts(word);
    std::string k;
    while (std::getline(parts, k, '+')) {
        // "wait" adds no key, so "wait 5" gives an empty list and simply lets five ticks pass.
        if (k == "wait") continue;
        if (k == "up") keys.push_back(player.keys[Action::up]);
        else if (k == "down") keys.push_back(player.keys[Action::down]);
        else if (k == "left") keys.push_back(player.keys[Action::left]);
        else if (k == "right") keys.push_back(player.keys[Action::right]);
        else if (k == "action") keys.push_back(player.keys[Action::act]);
        else return false;
    }
    return true;
}

bool mox_still()
{
    return !movie.movie_playing && !player.walking && !player.falling && !player.rising && !player.is_fading() &&
           !player.teleporting;
}

} // namespace

std::ostream &operator<<(std::ostream &out, const ShownMessage &m)
{
    return out << "(" << m.portrait << ") \"" << m.text << "\"";
}

void PlayTest::SetUp()
{
    HeadlessGame::SetUp();
    openings = &menu_openings;
    play_screens.main_menu = count_menu;
}

void PlayTest::tick()
{
    // Assigned rather than added to, so ticks left over from an earlier pass cannot pile up.
    tick_counter = 1;
    main_loop_pass();
    const bool active = text_box.is_active();
    // Only the change from inactive to active counts, so a message that stays up for many ticks is
    // recorded once.
    if (active && !was_active_) shown.push_back({text_box.text_copy, text_box.portrait});
    was_active_ = active;
}

void PlayTest::ticks(int n)
{
    for (int i = 0; i < n; i++) tick();
}

bool PlayTest::type_out(int limit)
{
    for (int i = 0; i < limit && !text_box.finished; i++) tick();
    return text_box.finished != 0;
}

bool PlayTest::dismiss()
{
    // Held, the key types a character every tick; a finished message then
    // needs it released and pressed again.
    key[player.keys[Action::act]] = -1;
    const bool typed = type_out();
    // Released before the result is checked, so a failed dismissal does not leave the key held.
    key[player.keys[Action::act]] = 0;
    if (!typed) return false;
    tick();
    key[player.keys[Action::act]] = -1;
    ticks(2);
    key[player.keys[Action::act]] = 0;
    for (int i = 0; i < 5 && text_box.is_active(); i++) tick();
    if (text_box.is_active()) return false;
    // This tick may already begin the next message; tick records it, and the following say then
    // finds it without waiting.
    tick();
    return true;
}

std::vector<ShownMessage> PlayTest::play_script(const std::string &script)
{
    std::vector<ShownMessage> expected;
    std::istringstream lines(script);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        number++;
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == ';') continue;
        std::istringstream in(line);
        std::string word;
        in >> word;
        const std::string where = "script line " + std::to_string(number) + ": " + line;

        if (word == "say") {
            ShownMessage m;
            in >> m.portrait;
            std::getline(in >> std::ws, m.text);
            expected.push_back(m);
            // Messages are matched by position: the third say waits until shown holds three
            // entries, and runs no tick if the third has already begun.
            for (int i = 0; i < 3000 && shown.size() < expected.size(); i++) tick();
            if (shown.size() < expected.size()) {
                ADD_FAILURE() << where << ": no message came";
                return expected;
            }
            if (!(shown[expected.size() - 1] == m)) {
                ADD_FAILURE() << where << ": the message was " << shown[expected.size() - 1];
                return expected;
            }
            if (!dismiss()) {
                ADD_FAILURE() << where << ": the message could not be dismissed";
                return expected;
            }
        } else if (word == "idle") {
            for (int i = 0; i < 3000 && !mox_still(); i++) tick();
            if (!mox_still()) {
                ADD_FAILURE() << where << ": Mox never came to rest";
                return expected;
            }
        } else if (word == "at") {
            int x = -1, y = -1;
            in >> x >> y;
            // Integer division accepts any pixel inside the cell: "at 3 12" holds for x from 96 to
            // 127 and y from 384 to 415, even in mid-step.
            if (player.x / 32 != x || player.y / 32 != y) {
                ADD_FAILURE() << where << ": Mox is at " << player.x << ", " << player.y;
                return expected;
            }
        } else if (word == "step") {
            int n = -1;
            in >> n;
            if (tutorial_step != n) {
                ADD_FAILURE() << where << ": the step is " << tutorial_step;
                return expected;
            }
        } else if (word == "exit") {
            for (int i = 0; i < 600 && menu_openings == 0; i++) tick();
            if (menu_openings == 0) {
                ADD_FAILURE() << where << ": the lesson did not end; Mox is at " << player.x << ", " << player.y;
                return expected;
            }
        } else {
            std::vector<int> keys;
            int n = -1;
            // Any word that is not a command above ends up here, so a misspelt one is reported
            // too; a count of 0 is valid and runs no tick.
            if (!parse_keys(word, keys) || !(in >> n) || n < 0) {
                ADD_FAILURE() << where << ": not a command";
                return expected;
            }
            for (int i = 0; i < n; i++) {
                for (int k : keys) key[k] = -1;
                tick();
            }
            // No tick runs after the release, so "right 5" followed by another "right 5" holds the
            // key for ten ticks without a gap.
            for (int k : keys) key[k] = 0;
        }
    }
    return expected;
}

} // namespace mox::test
