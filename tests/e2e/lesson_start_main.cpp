// moxquest whose main menu starts lesson 1 at once, for the end-to-end test
// of a lesson until the tutorial menu can be driven there.
#include <allegro.h>

#include "game/core/game_loop.h"
#include "game/core/play_screens.h"
#include "game/core/startup.h"
#include "game/script/tutorial.h"

namespace {
void start_lesson_one() { start_lesson(1); }
} // namespace

int main()
{
    play_screens.main_menu = start_lesson_one;
    start_game();
    main_loop();
}
END_OF_MAIN()
