// moxquest: start-up, then the main loop for the rest of the run. The program
// ends only through shutdown.
#include <allegro.h>

#include "game/core/game_loop.h"
#include "game/core/startup.h"
#include "level/stop_signals.h"

int main()
{
    block_stop_signals();  // before anything else: a stop from here on ends with status 0
    start_game();
    main_loop();
}
END_OF_MAIN()
