#include "game/core/screenshot.h"

#include <allegro.h>
#include <cstdio>
#include <sys/stat.h>

#include "level/folder_list.h"
#include "level/safe_write.h"
#include "level/stdio_packfile.h"

namespace {
constexpr const char *SHOTS_DIR = "shots";

// Writes the picture as a .bmp into f; false when Allegro could not.
bool write_bmp(FILE *f, BITMAP *bitmap)
{
    PACKFILE *pf = stdio_packfile(f);
    if (!pf) return false;
    const bool ok = save_bmp_pf(pf, bitmap, nullptr) == 0;
    pack_fclose(pf);
    return ok && !std::ferror(f);
}
} // namespace

std::string screenshot_name(int n)
{
    char name[64];
    std::snprintf(name, sizeof name, "%s/screenshot%03d.bmp", SHOTS_DIR, n);
    return name;
}

std::string take_screenshot(BITMAP *bitmap)
{
    // A missing folder would lose every screenshot without a word.
    if (!file_exists(SHOTS_DIR, FA_DIREC | FA_RDONLY, nullptr)) mkdir(SHOTS_DIR, 0777);

    int n = 0;
    std::string name = screenshot_name(n);
    while (name_taken(name)) name = screenshot_name(++n);
    // Through the safe writer: a full disk leaves no part of a picture.
    const bool written = write_file_safely(name.c_str(), [bitmap](FILE *f) { return write_bmp(f, bitmap); });
    return written ? name : std::string();
}
