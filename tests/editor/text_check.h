// Finds text drawn by the editor in a bitmap: the default font, white on
// pixel value 1, compared pixel by pixel with the same text drawn alone.
#pragma once

#include <allegro.h>
#include <string>

namespace editor_test {

inline bool text_drawn_at(BITMAP *target, int x, int y, const std::string &text)
{
    const int w = text_length(font, text.c_str());
    const int h = text_height(font);
    BITMAP *reference = create_bitmap(w, h);
    textprintf_ex(reference, font, 0, 0, makecol(255, 255, 255), 1, "%s", text.c_str());
    bool same = true;
    for (int j = 0; j < h && same; j++)
        for (int i = 0; i < w && same; i++) same = getpixel(reference, i, j) == getpixel(target, x + i, y + j);
    destroy_bitmap(reference);
    return same;
}

} // namespace editor_test
