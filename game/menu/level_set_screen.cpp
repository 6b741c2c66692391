#include "game/menu/level_set_screen.h"

#include <allegro.h>
#include <string>

#include "game/core/audio.h"
#include "game/core/game_state.h"
#include "game/core/map_entry.h"
#include "game/menu/run_screen.h"
#include "level/current_set.h"
#include "level/data_index.h"
#include "level/level_sets.h"

void LevelSetScreen::open()
{
    std::vector<ListEntry> entries;
    for (size_t i = 0; i < level_sets.size(); i++)
        entries.push_back({std::to_string(i + 1) + ": " + level_sets[i].name, ""});
    list.open(entries, DEFAULT_LEVEL_SET_NAME, DEFAULT_LEVEL_SET_NAME, true, &confirm_latch, ListEscape::key_alone);
}

bool LevelSetScreen::step()
{
    const ListChoice choice = list.step();
    if (choice.result == ListResult::cancelled) return true;
    if (choice.result != ListResult::chosen) return false;
    play_sound(SOUND_MENU_SELECT);
    confirm_latch = -1;
    if (level_sets.empty()) return true;
    if (choice.index < static_cast<int>(level_sets.size())) {
        make_set_current(level_sets[choice.index]);
        enter_map(MapEntry::level_set, first_map);
    } else {
        // The default set; the next new game resets first_map itself.
        make_default_set_current(false);
        game_in_progress = 0;
    }
    return true;
}

void LevelSetScreen::draw(BITMAP *target) const
{
    list.draw(target, "Load Level Set", "Load Set From Which Slot?");
}

void run_level_set_screen()
{
    LevelSetScreen shown;
    shown.open();
    run_screen(shown);
}
