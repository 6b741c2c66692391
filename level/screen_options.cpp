/*
 * Walks the arguments once, left to right, storing each option in the caller's ScreenOptions as it
 * is met. On an error, the options before it have therefore already been stored. A repeated
 * --scale keeps the last factor.
 */
#include "level/screen_options.h"

#include <cstdlib>
#include <cstring>

namespace {

bool read_factor(const char *text, int &scale)
{
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // No digits leave end at text, and trailing characters leave *end non-zero, so "2x" fails. An
    // overflowing number comes back as LONG_MAX or LONG_MIN, which the range test rejects.
    if (end == text || *end != '\0' || value < 1 || value > MAX_SCALE) return false;
    scale = static_cast<int>(value);
    return true;
}

} // namespace

bool read_screen_options(int argc, const char *const *argv, int first, ScreenOptions &options, std::string &error)
{
    for (int i = first; i < argc; i++) {
        const char *arg = argv[i];
        int mode = -1;
        if (std::strcmp(arg, "--help") == 0) {
            options.help = true;
        } else if (std::strcmp(arg, "--scale") == 0) {
            if (i + 1 >= argc || !read_factor(argv[i + 1], options.scale)) {
                error = "--scale needs a whole factor from 1 to " + std::to_string(MAX_SCALE);
                return false;
            }
            // Steps over the factor, which would otherwise be taken for an unknown option.
            i++;
        } else if (std::strcmp(arg, "--window") == 0) {
            mode = 1;
        } else if (std::strcmp(arg, "--fullscreen") == 0) {
            mode = 0;
        } else {
            error = std::string("unknown option '") + arg + "'";
            return false;
        }
        if (mode >= 0) {
            // Repeating the same option passes: a second --window compares 1 with 1.
            if (options.windowed >= 0 && options.windowed != mode) {
                error = "--window and --fullscreen exclude each other";
                return false;
            }
            options.windowed = mode;
        }
    }
    return true;
}

std::string screen_options_usage(const char *program, const char *leading)
{
    return std::string("usage: ") + program + " " + leading + "[--scale N] [--window | --fullscreen]";
}
