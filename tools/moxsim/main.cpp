// moxsim [--autoscript] [--ticks N] MOVIE_PATH
// Plays a movie headless with the game's rules and prints one JSON line per
// tick. Run from a directory that holds data/. See README.md.
#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/core/block_strips.h"
#include "game/core/level_view.h"
#include "level/datafiles.h"
#include "level/fatal.h"
#include "tools/moxsim/sim_engine.h"

namespace {

int usage()
{
    std::fprintf(stderr, "usage: moxsim [--autoscript] [--ticks N] MOVIE_PATH\n");
    return 2;
}

bool parse_count(const char *text, int &value)
{
    // end shows where the number stopped: at the start for no digits, before the final zero for
    // "12x". errno is cleared first because strtol sets it only on overflow. Zero is refused, as a
    // tick_limit of 0 means the default.
    char *end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < 1 || v > 100000000L) return false;
    value = static_cast<int>(v);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    SimOptions options;
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--autoscript") == 0) {
            options.autoscript = true;
        } else if (std::strcmp(argv[i], "--ticks") == 0) {
            // The i + 1 test comes first, so ++i never steps past the last argument.
            if (i + 1 >= argc || !parse_count(argv[++i], options.tick_limit)) return usage();
        } else if (argv[i][0] == '-' && argv[i][1] != '\0') {
            return usage();
        } else if (options.movie_path.empty()) {
            options.movie_path = argv[i];
        } else {
            return usage();
        }
    }
    if (options.movie_path.empty()) return usage();

    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "moxsim: cannot start Allegro\n");
        return 1;
    }
    // Set before the datafiles load, since Allegro converts their bitmaps to the current colour
    // depth.
    set_color_depth(16);
    load_game_datafiles();
    compute_block_strip_frames();
    set_level_animation_timing();

    const SimResult result = run_simulation(options, [](const SimTick &tick) {
        std::fputs(sim_tick_json(tick).c_str(), stdout);
        std::fputc('\n', stdout);
    });
    // Only a run that could not start exits with 1; falling or running out of ticks is a normal
    // result and exits with 0.
    if (result.end == SimEnd::error) {
        std::fprintf(stderr, "moxsim: %s\n", result.error.c_str());
        return 1;
    }
    std::puts(sim_end_json(result).c_str());
    return 0;
}
