#include "editor/editor_settings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "editor/editor_state.h"
#include "level/safe_open.h"
#include "level/safe_write.h"

int read_editor_settings(const char *path)
{
    // A FIFO or a device in its place is no settings file: start-up never waits on it.
    FILE *f = open_regular_file(path);
    if (!f) return MODE_WINDOWED;
    char bytes[5] = {};
    const size_t n = std::fread(bytes, 1, 4, f);
    const bool error = std::ferror(f);
    std::fclose(f);
    if (error) return MODE_WINDOWED;
    bytes[n] = '\0';
    // Any other driver id would make the graphics mode fail at start-up.
    const int mode = std::atoi(bytes);
    return mode == MODE_FULLSCREEN ? MODE_FULLSCREEN : MODE_WINDOWED;
}

int apply_editor_arguments(int mode_id, int argc, const char *const *argv)
{
    if (argc > 1 && std::strcmp(argv[1], "-f") == 0) return MODE_FULLSCREEN;
    return mode_id;
}

void write_editor_settings(const char *path, int mode_id)
{
    write_file_safely(path, [mode_id](FILE *f) { return std::fprintf(f, "%d", mode_id) >= 0; });
}
