// mapshot MAP.map OUT.bmp
// mapshot --sheet LEVEL_FOLDER FIRST_MAP OUT.bmp
// Draws a map, or every map of a level chain, headless with the game's own
// drawing. Run from the directory that holds data/ (the datafiles).
#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "game/core/block_strips.h"
#include "game/core/screen_size.h"
#include "level/datafiles.h"
#include "tools/mapshot/map_picture.h"

namespace {

int usage()
{
    std::fprintf(stderr, "usage: mapshot MAP.map OUT.bmp\n"
                         "       mapshot --sheet LEVEL_FOLDER FIRST_MAP OUT.bmp\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    // With --sheet and its three values argc is 5, with a single map and its output 3.
    const bool sheet = argc == 5 && std::strcmp(argv[1], "--sheet") == 0;
    // A leading dash is refused so that an incomplete --sheet call, or an unknown option, gets the
    // usage text instead of being opened as a map.
    if (!sheet && (argc != 3 || argv[1][0] == '-')) return usage();
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "mapshot: cannot start Allegro\n");
        return 1;
    }
    // Set before the datafiles load, since Allegro converts their bitmaps to the depth current at
    // that time.
    set_color_depth(16);
    load_game_datafiles();
    compute_block_strip_frames();
    prepare_map_pictures();

    std::string error;
    BITMAP *picture = nullptr;
    std::string out;
    if (sheet) {
        std::string folder = argv[2];
        // An empty name stays empty; adding a slash would turn it into the root folder.
        if (!folder.empty() && folder.back() != '/') folder += '/';
        picture = draw_contact_sheet(folder, argv[3], error);
        out = argv[4];
    } else {
        picture = create_bitmap(GAME_SCREEN_W, GAME_SCREEN_H);
        if (picture) {
            clear_to_color(picture, makecol(0, 0, 0));
            if (!draw_map_picture(argv[1], picture, error)) {
                // Freed and set to null, so that the check below reports this failure along with
                // the others.
                destroy_bitmap(picture);
                picture = nullptr;
            }
        } else {
            error = "not enough memory for the picture";
        }
        out = argv[2];
    }
    if (!picture) {
        std::fprintf(stderr, "mapshot: %s\n", error.c_str());
        return 1;
    }
    // The result is kept so that the bitmap is freed on both outcomes.
    const bool saved = save_picture(out, picture);
    destroy_bitmap(picture);
    if (!saved) {
        std::fprintf(stderr, "mapshot: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}
