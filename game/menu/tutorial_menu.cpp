/*
 * Runs the lesson menu over the shared backdrop: step moves the cursor and, on a confirming press,
 * starts the lesson or just closes. started_ carries the outcome out through lesson_started to the
 * caller of run_tutorial_menu.
 */
#include "game/menu/tutorial_menu.h"

#include <allegro.h>

#include "game/core/audio.h"
#include "game/core/game_state.h"
#include "game/menu/run_screen.h"
#include "game/menu/title_backdrop.h"
#include "game/player/bound_keys.h"
#include "game/player/player.h"
#include "game/script/tutorial.h"
#include "level/data_index.h"
#include "level/key_latch.h"

namespace {
constexpr int BACK = 4;
}

void TutorialMenu::open()
{
    selection = 0;
    cursor_ = MenuCursor();
    started_ = false;
}

bool TutorialMenu::step()
{
    bool done = false;
    cursor_.step(selection, 0, TUTORIAL_ENTRIES - 1);
    if (press_once(confirm_latch, confirm_keys_down(player.keys))) {
        play_sound(SOUND_MENU_SELECT);
        if (selection != BACK) {
            // Rows count from 0 and lessons from 1, so the top row starts lesson 1.
            start_lesson(selection + 1);
            started_ = true;
        }
        done = true;
    }
    // Runs on the closing tick too, so the backdrop never skips a step.
    title_backdrop.step();
    return done;
}

void TutorialMenu::draw(BITMAP *target) const
{
    TitleLook look;
    look.heading = SYS_TUTORIAL_HEADING;
    look.heading_x = 0;
    look.heading_y = 120;
    look.entries = SYS_TUTORIAL_ENTRIES;
    look.entries_x = 100;
    look.entries_y = 200;
    look.cursor_x = 68;
    // Rows are 32 pixels apart, which puts Back, row 4, at 328.
    look.cursor_y = 200 + 32 * selection;
    title_backdrop.draw(target, look);
}

bool run_tutorial_menu()
{
    TutorialMenu menu;
    menu.open();
    run_screen(menu);
    return menu.lesson_started();
}
