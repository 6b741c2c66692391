// moxquest: start-up, then the main loop for the rest of the run. The program
// ends only through shutdown.
#include <allegro.h>

#include "game/spine/game_loop.h"
#include "game/spine/startup.h"

int main()
{
    start_game();
    main_loop();
}
END_OF_MAIN()
