// moxquest: start-up, then the main loop for the rest of the run. The program
// ends only through shutdown.
#include <allegro.h>

#include "game/spine/game_loop.h"
#include "game/spine/startup.h"
#include "level/stop_signals.h"

int main(int argc, char **argv)
{
    block_stop_signals();  // before anything else: a stop from here on ends with status 0
    read_command_line(argc, argv);
    start_game();
    main_loop();
}
END_OF_MAIN()
