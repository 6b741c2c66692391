#include "game/core/screenshot.h"

#include <allegro.h>
#include <cstdio>
#include <sys/stat.h>

namespace {
constexpr const char *SHOTS_DIR = "shots";
}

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
    while (exists(name.c_str())) name = screenshot_name(++n);
    return save_bitmap(name.c_str(), bitmap, nullptr) == 0 ? name : std::string();
}
