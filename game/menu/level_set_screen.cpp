/*
 * Lets the player pick a level set and makes it current. A tick only notes the wanted action in
 * pending_, and returning true leaves the modal loop so that act can carry it out. With a game in
 * progress the choice must first pass the confirm window, which shares confirm_latch with the
 * list.
 */
#include "game/menu/level_set_screen.h"

#include <allegro.h>
#include <string>

#include "game/core/audio.h"
#include "game/core/game_state.h"
#include "game/core/map_entry.h"
#include "game/core/message_box.h"
#include "game/menu/run_screen.h"
#include "level/current_set.h"
#include "level/data_index.h"
#include "level/level_sets.h"

void LevelSetScreen::open()
{
    // Entries keep the order of level_sets, so a chosen index can be used on it directly. With
    // three sets, indexes 0 to 2 are sets and 3 is the default set.
    std::vector<ListEntry> entries;
    for (size_t i = 0; i < level_sets.size(); i++)
        entries.push_back({std::to_string(i + 1) + ": " + level_sets[i].name, ""});
    list.open(entries, DEFAULT_LEVEL_SET_NAME, DEFAULT_LEVEL_SET_NAME, true, &confirm_latch, ListEscape::key_alone);
    confirm.reset();
    pending_ = Pending::none;
}

bool LevelSetScreen::step()
{
    if (confirm.is_open()) {
        if (confirm.step() == ConfirmAnswer::yes) pending_ = Pending::choose;
        list.step_rest();
        return pending_ != Pending::none;
    }
    const ListChoice choice = list.step();
    if (choice.result == ListResult::cancelled) pending_ = Pending::close;
    // Covers two cases: nothing happened (false), or the list was cancelled and the screen closes
    // (true).
    if (choice.result != ListResult::chosen) return pending_ != Pending::none;
    play_sound(SOUND_MENU_SELECT);
    // Uses up this press, so that holding the key does not also answer the window opened below.
    confirm_latch = -1;
    chosen_ = choice.index;
    if (level_sets.empty())
        pending_ = Pending::close;
    else if (game_in_progress)
        confirm.open();
    else
        pending_ = Pending::choose;
    return pending_ != Pending::none;
}

bool LevelSetScreen::act()
{
    const Pending pending = pending_;
    pending_ = Pending::none;
    if (pending == Pending::close) return true;
    if (pending != Pending::choose) return false;
    if (chosen_ < static_cast<int>(level_sets.size())) {
        const LevelSet &set = level_sets[chosen_];
        // A set whose first map is gone is refused; the current set stays.
        const std::string start = std::string(set.dir) + set.start_map;
        MapHeader header;
        // Tested before anything is switched. Only a file that cannot be opened is refused;
        // returning false brings the list back.
        if (read_map_header(start.c_str(), header) == MapReadResult::not_opened) {
            show_message("Could Not load map!\n%s", start.c_str());
            return false;
        }
        make_set_current(set);
        enter_map(MapEntry::level_set, first_map);
    } else {
        // The default set; the next new game resets first_map itself.
        make_default_set_current(false);
    }
    game_in_progress = 0;
    return true;
}

void LevelSetScreen::draw(BITMAP *target) const
{
    list.draw(target, "Load Level Set", "Load Set From Which Slot?", confirm.is_open() ? &confirm : nullptr);
}

void run_level_set_screen()
{
    LevelSetScreen shown;
    shown.open();
    run_screen(shown);
}
