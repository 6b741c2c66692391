// moxquest: start-up, then the main loop for the rest of the run. The program
// ends only through shutdown.
#include <allegro.h>
#include <cstdio>
#include <string>

#include "game/spine/game_loop.h"
#include "game/spine/play_command.h"
#include "game/spine/startup.h"
#include "level/stop_signals.h"

int main(int argc, char **argv)
{
    block_stop_signals();  // before anything else: a stop from here on ends with status 0
    PlayCommand play;
    std::string error;
    if (!read_play_command(argc, argv, play, error)) {
        std::fprintf(stderr, "moxquest: %s\n%s\n", error.c_str(), moxquest_usage().c_str());
        return 2;
    }
    read_command_line(argc, argv);
    if (play.map.empty()) {
        start_game();
    } else {
        if (!load_play_files(play, error)) {
            std::fprintf(stderr, "moxquest: %s\n", error.c_str());
            return 1;
        }
        start_single_map(play);
    }
    main_loop();
}
END_OF_MAIN()
