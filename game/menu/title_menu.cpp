#include "game/menu/title_menu.h"

#include <allegro.h>
#include <cstring>

#include "game/core/audio.h"
#include "game/core/game_state.h"
#include "game/core/map_entry.h"
#include "game/menu/menu_hooks.h"
#include "game/menu/run_screen.h"
#include "game/menu/save_screens.h"
#include "game/menu/title_backdrop.h"
#include "game/menu/tutorial_menu.h"
#include "game/player/bound_keys.h"
#include "game/player/player.h"
#include "game/script/movie.h"
#include "game/script/text_box.h"
#include "game/script/tutorial.h"
#include "level/current_set.h"
#include "level/data_index.h"
#include "level/key_latch.h"
#include "level/level.h"
#include "level/ticks.h"

namespace {

constexpr int ENTRY_COUNT = 6;

// The Load Game screen draws the level background behind its list.
bool load_sequence()
{
    level.background = 1;
    level.scroll_vx = 1;
    const bool loaded = run_load_screen();
    set_tutorial_lesson(-1);
    text_box.reset();
    if (loaded) return true;
    make_default_set_current(true);
    game_in_progress = 0;
    return false;
}

} // namespace

void start_new_game()
{
    // A movie left running would hold its keys down through the story.
    stop_movie();
    text_box.reset();
    menu_hooks.intro_scene();
    // A level set chosen in the options is played from its start.
    if (std::strcmp(level_dir, DEFAULT_LEVEL_DIR) == 0 || in_lesson()) make_default_set_current(true);
    enter_map(MapEntry::new_game, first_map);
}

int MainMenu::first_entry() const { return game_in_progress ? MENU_NEW_GAME : MENU_RESUME; }

void MainMenu::open()
{
    // On Resume (or New Game, the same row, with no game in progress): a
    // stray Enter never starts over.
    selection = MENU_RESUME;
    confirm.reset();
    cursor_ = MenuCursor();
    pending_ = Pending::none;
}

void MainMenu::choose()
{
    switch (selection) {
    case MENU_QUIT: pending_ = Pending::quit; break;
    case MENU_NEW_GAME: ask_or(Pending::new_game); break;
    case MENU_RESUME: pending_ = game_in_progress ? Pending::resume : Pending::new_game; break;
    case MENU_LOAD: ask_or(Pending::load); break;
    case MENU_TUTORIALS: ask_or(Pending::tutorials); break;
    case MENU_OPTIONS: pending_ = Pending::options; break;
    }
}

// Whatever would end the game in progress asks first.
void MainMenu::ask_or(Pending what)
{
    if (game_in_progress)
        confirm.open();
    else
        pending_ = what;
}

bool MainMenu::step()
{
    const bool esc = press_once(esc_latch, key[KEY_ESC] != 0);
    if (confirm.is_open()) {
        if (confirm.step() == ConfirmAnswer::yes) {
            if (selection == MENU_NEW_GAME)
                pending_ = Pending::new_game;
            else
                pending_ = selection == MENU_LOAD ? Pending::load : Pending::tutorials_confirmed;
        }
    } else if (esc && game_in_progress) {
        pending_ = Pending::resume;
    } else {
        cursor_.step(selection, first_entry(), ENTRY_COUNT - 1);
        if (press_once(confirm_latch, confirm_keys_down(player.keys))) {
            play_sound(SOUND_MENU_SELECT);
            choose();
        }
    }
    title_backdrop.step();
    return pending_ != Pending::none;
}

void MainMenu::draw(BITMAP *target) const
{
    TitleLook look;
    look.entries = game_in_progress ? SYS_MENU_ENTRIES_IN_GAME : SYS_MENU_ENTRIES;
    look.entries_x = 100;
    look.entries_y = game_in_progress ? 168 : 200;
    look.cursor_x = 68;
    look.cursor_y = 168 + 32 * selection;
    title_backdrop.draw(target, look);
    if (confirm.is_open()) confirm.draw(target);
}

bool MainMenu::act()
{
    const Pending pending = pending_;
    pending_ = Pending::none;
    switch (pending) {
    case Pending::none: return false;
    case Pending::quit: menu_hooks.quit(); return false;
    case Pending::new_game: start_new_game(); return true;
    case Pending::resume:
        // The press that resumed must not also act in the game.
        set_bound_key(player.keys[Action::act], false);
        return true;
    case Pending::load: return load_sequence();
    case Pending::tutorials: return run_tutorial_menu();
    case Pending::tutorials_confirmed: {
        const bool started = run_tutorial_menu();
        game_in_progress = 0;
        return started;
    }
    case Pending::options:
        menu_hooks.options_menu();
        drop_ticks();
        // A level set chosen there ends the game in progress.
        if (selection < first_entry()) selection = first_entry();
        return false;
    }
    return false;
}

void run_main_menu()
{
    MainMenu menu;
    menu.open();
    run_screen(menu);
}
