/*
 * Runs the save, load and erase screens on the common list of saved games. In each, step reads
 * keys and records the wanted action in pending_, and act performs it once the modal loop has been
 * left. chosen_ indexes saved_games directly, so that array and the list's entries have to be
 * refreshed together. Overwriting and erasing first ask in a window that opens on No, while a new
 * save and a load go ahead at once.
 */
#include "game/menu/save_screens.h"

#include <allegro.h>
#include <cstring>
#include <string>
#include <unistd.h>

#include "game/core/audio.h"
#include "game/core/game_state.h"
#include "game/menu/run_screen.h"
#include "game/menu/saved_games.h"
#include "game/menu/start_level.h"
#include "game/player/player.h"
#include "level/current_set.h"
#include "level/data_index.h"
#include "level/level.h"

namespace {

constexpr const char *SUBTITLE_SAVE = "Save To Which Slot?";
constexpr const char *SUBTITLE_LOAD = "Load From Which Slot?";
constexpr const char *SUBTITLE_ERASE = "Erase Which Slot?";
constexpr const char *NEW_SAVE = "New Save";
constexpr const char *NO_SAVED_GAMES = "No Saved Games";

// Call after the files change. The order matters: the entries are built from saved_games, which
// the first call refreshes. The cursor is not moved, so a caller that shortens the list has to
// adjust it beforehand.
void relist(ListWindow &list)
{
    list_saved_games();
    list.rebuild(saved_game_entries());
}

} // namespace

// Keeps the order of saved_games, so entry i stands for saved_games[i] although its label shows i
// + 1. The caller must have listed the saved games already.
std::vector<ListEntry> saved_game_entries()
{
    std::vector<ListEntry> entries;
    for (size_t i = 0; i < saved_games.size(); i++) {
        const SaveEntry &save = saved_games[i];
        // A damaged save has no set to name: its entry has no second line.
        const bool damaged = std::strcmp(save.map_title, DAMAGED_SAVE_TITLE) == 0;
        entries.push_back({std::to_string(i + 1) + ": " + save.map_title,
                           damaged ? std::string() : std::string("Level Set: ") + save.set_name});
    }
    return entries;
}

// ---- Save Game ----

void SaveScreen::open()
{
    list_saved_games();
    // The action key may be held in play as S opens the screen: only a fresh
    // press confirms here.
    enter_latch_ = confirm_keys_down(player.keys) ? -1 : 0;
    confirm.reset();
    list.open(saved_game_entries(), NEW_SAVE, NEW_SAVE, true, &enter_latch_, ListEscape::through_latch);
    pending_ = Pending::none;
}

// Either the window or the list reads keys in a tick, not both. The list's keys and the rest of
// its tick are called separately because the latter must run in both cases. After No, pending_
// stays none and the list takes over again.
bool SaveScreen::step()
{
    if (confirm.is_open()) {
        const ConfirmAnswer answer = confirm.step();
        if (answer == ConfirmAnswer::yes) {
            play_sound(SOUND_MENU_SELECT);
            pending_ = Pending::overwrite;
        }
    } else {
        const ListChoice choice = list.step_keys();
        if (choice.result == ListResult::cancelled) {
            pending_ = Pending::close;
        } else if (choice.result == ListResult::chosen) {
            play_sound(SOUND_MENU_SELECT);
            chosen_ = choice.index;
            // With three saves, indexes 0 to 2 overwrite and 3 is the extra entry. With no saves
            // the index is 0, which is not below 0, so it makes a new save too.
            if (chosen_ < list.count())
                confirm.open_on_no();
            else
                pending_ = Pending::new_save;
        }
    }
    list.step_rest();
    return pending_ != Pending::none;
}

void SaveScreen::draw(BITMAP *target) const
{
    list.draw(target, "Save Game", SUBTITLE_SAVE, confirm.is_open() ? &confirm : nullptr);
}

// Only closing ends the screen. After a save the list is read again and stays open, so the player
// sees the result and leaves with ESC.
bool SaveScreen::act()
{
    const Pending pending = pending_;
    pending_ = Pending::none;
    switch (pending) {
    case Pending::new_save: save_game(new_save_path().c_str()); break;
    case Pending::overwrite:
        if (chosen_ < static_cast<int>(saved_games.size())) save_game(saved_games[chosen_].path);
        break;
    case Pending::close: return true;
    case Pending::none: return false;
    }
    relist(list);
    return false;
}

void run_save_screen()
{
    SaveScreen shown;
    shown.open();
    run_screen(shown);
}

// ---- Load Game ----

void LoadScreen::open()
{
    list_saved_games();
    list.open(saved_game_entries(), "", NO_SAVED_GAMES, true, &confirm_latch, ListEscape::through_latch);
    pending_ = Pending::none;
    loaded_ = false;
}

bool LoadScreen::step()
{
    const ListChoice choice = list.step();
    if (choice.result == ListResult::cancelled) {
        pending_ = Pending::close;
    } else if (choice.result == ListResult::chosen) {
        confirm_latch = -1;
        // The frame shown for an empty list is no real entry; Enter on it closes the screen, so
        // chosen_ is not set.
        if (list.count() == 0) {
            pending_ = Pending::close;
        } else {
            play_sound(SOUND_MENU_SELECT);
            chosen_ = choice.index;
            pending_ = Pending::load;
        }
    }
    return pending_ != Pending::none;
}

void LoadScreen::draw(BITMAP *target) const { list.draw(target, "Load Game", SUBTITLE_LOAD); }

// Loading takes two steps: the file is read, then the player picks a start level. Returning false
// at either step leads back to the list.
bool LoadScreen::act()
{
    const Pending pending = pending_;
    pending_ = Pending::none;
    if (pending == Pending::close) return true;
    if (pending != Pending::load) return false;
    // A saved game that cannot be read has said why; the list stays.
    SaveGame save;
    if (!load_saved_game(saved_games[chosen_].path, &save)) return false;
    // Has to follow the load, which fills save.
    build_start_levels(level.next_map, save.map_file);
    switch (run_start_level_window()) {
    case StartLevelResult::chosen:
        loaded_ = true;
        return true;
    // The screen closes but loaded_ stays false, so the caller of run_load_screen gets the same
    // answer as after ESC, with the default set now current and no game in progress.
    case StartLevelResult::set_missing:
        make_default_set_current(true);
        game_in_progress = 0;
        confirm_latch = -1;
        return true;
    case StartLevelResult::cancelled: break;
    }
    return false;
}

bool run_load_screen()
{
    LoadScreen shown;
    shown.open();
    run_screen(shown);
    return shown.loaded();
}

// ---- Erase Saved Game ----

void EraseScreen::open()
{
    list_saved_games();
    confirm.reset();
    list.open(saved_game_entries(), "", NO_SAVED_GAMES, true, &confirm_latch, ListEscape::key_alone);
    pending_ = Pending::none;
}

bool EraseScreen::step()
{
    if (confirm.is_open()) {
        const ConfirmAnswer answer = confirm.step();
        if (answer == ConfirmAnswer::yes) {
            play_sound(SOUND_MENU_SELECT);
            pending_ = Pending::erase;
        }
    } else {
        const ListChoice choice = list.step_keys();
        if (choice.result == ListResult::cancelled) {
            pending_ = Pending::close;
        } else if (choice.result == ListResult::chosen) {
            // The confirm window reads the same latch, so the press that picked the entry must not
            // count as its answer.
            confirm_latch = -1;
            chosen_ = choice.index;
            if (list.count() > 0)
                confirm.open_on_no();
            else
                pending_ = Pending::close;
        }
    }
    list.step_rest();
    return pending_ != Pending::none;
}

void EraseScreen::draw(BITMAP *target) const
{
    list.draw(target, "Erase Saved Game", SUBTITLE_ERASE, confirm.is_open() ? &confirm : nullptr);
}

bool EraseScreen::act()
{
    const Pending pending = pending_;
    pending_ = Pending::none;
    if (pending == Pending::close) return true;
    if (pending != Pending::erase || chosen_ >= static_cast<int>(saved_games.size())) return false;
    unlink(saved_games[chosen_].path);  // byte for byte: Allegro's delete_file would mangle a Latin-1 name
    // The cursor stays on the list: on the entry that is now last.
    if (chosen_ == static_cast<int>(saved_games.size()) - 1) {
        // saved_games still has its old size here. Of five saves with top 1 and row 3, erasing
        // index 4 lowers top to 0, which puts the cursor on index 3, the last of the remaining
        // four. When top is 0 already, row goes down instead; after the only save both stay 0.
        if (list.top > 0)
            list.top--;
        else if (list.row > 0)
            list.row--;
    }
    // Must come after the test above, which compares chosen_ with the size before the erase.
    relist(list);
    return false;
}

void run_erase_screen()
{
    EraseScreen shown;
    shown.open();
    run_screen(shown);
}
