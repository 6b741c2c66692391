/*
 * Turns the loaded level's name into a bitmap trimmed to its ink and slides it across the screen
 * inside a frame of datafile pieces. start_banner builds the bitmap and sets the start position,
 * update_banner moves it one tick at a time, and draw_banner paints it where it stands. They share
 * the global banner: arrived and hold separate the slide in, the rest and the slide out, and
 * active drops to 0 once the name has left on the right.
 */
#include "game/core/banner.h"

#include <allegro.h>

#include "game/core/screen_size.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "level/fatal.h"
#include "level/level.h"

MapNameBanner banner;

namespace {

// Falls back to Allegro's built-in font when no title font was taken.
FONT *banner_font() { return banner.font ? banner.font : font; }

// A frame piece stretched along one side of the banner.
void draw_stretched(BITMAP *target, int object, int x, int y, int w, int h)
{
    if (BITMAP *piece = data_bitmap(system_data, object))
        stretch_blit(piece, target, 0, 0, piece->w, piece->h, x, y, w, h);
}

void draw_corner(BITMAP *target, int object, int x, int y)
{
    if (BITMAP *piece = data_bitmap(system_data, object)) draw_sprite(target, piece, x, y);
}

int piece_w(int object)
{
    const BITMAP *b = data_bitmap(system_data, object);
    return b ? b->w : 0;
}

int piece_h(int object)
{
    const BITMAP *b = data_bitmap(system_data, object);
    return b ? b->h : 0;
}

} // namespace

void take_banner_font() { banner.font = data_font(system_data, SYS_FONT_TITLE); }

void start_banner()
{
    if (level.name[0] == '\0') {
        banner.active = 0;
        return;
    }
    // The last map's bitmap may still be held and would leak when the pointer is replaced below.
    destroy_banner();
    FONT *f = banner_font();
    // At least one pixel: a name of characters the font lacks still makes a
    // valid bitmap.
    const int w = MAX(1, text_length(f, level.name));
    const int h = MAX(1, text_height(f));
    BITMAP *printed = create_bitmap(w, h);
    if (!printed) fatal_error("Could not create map name bitmap!");
    const int backing = makecol(141, 147, 197);
    clear_to_color(printed, backing);
    textprintf_ex(printed, f, 0, 0, makecol(0, 0, 0), -1, "%s", level.name);

    // The banner holds the name's ink and nothing more: the frame pieces
    // carry a band of the backing colour inside their rim, so the name gets
    // the same room on all four sides, whatever the font's leading.
    int left = w, right = -1, top = h, bottom = -1;
    // The bounds start inside out, so the first inked pixel sets all four, and right stays -1 if
    // there is none.
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            if (getpixel(printed, x, y) != backing) {
                left = MIN(left, x);
                right = MAX(right, x);
                top = MIN(top, y);
                bottom = MAX(bottom, y);
            }
    if (right < 0) {  // nothing inked: keep the printed size
        left = top = 0;
        right = w - 1;
        bottom = h - 1;
    }
    banner.bitmap = create_bitmap(right - left + 1, bottom - top + 1);
    if (!banner.bitmap) {
        destroy_bitmap(printed);
        fatal_error("Could not create map name bitmap!");
    }
    blit(printed, banner.bitmap, left, top, 0, 0, banner.bitmap->w, banner.bitmap->h);
    destroy_bitmap(printed);

    banner.target_x = GAME_SCREEN_W / 2 - banner.bitmap->w / 2;
    banner.x = -banner.bitmap->w;
    banner.y = GAME_SCREEN_H / 2 - banner.bitmap->h / 2;
    banner.hold = 0;
    banner.arrived = 0;
    banner.active = -1;
}

void update_banner()
{
    if (!banner.arrived) banner.x += BANNER_SPEED;
    // Steps of 22 need not land on the target, so x is snapped to it: with a 100 pixel name on a
    // 640 pixel screen, tick 17 reaches 274 and is set back to 270.
    if (banner.x >= banner.target_x && banner.hold < BANNER_HOLD_TICKS) {
        banner.hold++;
        banner.x = banner.target_x;
        banner.arrived = -1;
    }
    // The tick that brings hold to 120 also takes the first step out; hold then stays at 120,
    // which keeps the block above from snapping x back.
    if (banner.hold == BANNER_HOLD_TICKS) {
        banner.x += BANNER_SPEED;
        if (banner.x >= GAME_SCREEN_W) banner.active = 0;
    }
}

void draw_banner(BITMAP *target)
{
    if (!banner.bitmap) return;
    const int x = banner.x, y = banner.y, bw = banner.bitmap->w, bh = banner.bitmap->h;
    // The pieces sit outside the name's rectangle; a missing one counts as size 0 and is not
    // drawn.
    draw_stretched(target, SYS_FRAME_LEFT, x - piece_w(SYS_FRAME_LEFT), y, piece_w(SYS_FRAME_LEFT), bh);
    draw_stretched(target, SYS_FRAME_RIGHT, x + bw, y, piece_w(SYS_FRAME_RIGHT), bh);
    draw_stretched(target, SYS_FRAME_TOP, x, y - piece_h(SYS_FRAME_TOP), bw, piece_h(SYS_FRAME_TOP));
    draw_stretched(target, SYS_FRAME_BOTTOM, x, y + bh, bw, piece_h(SYS_FRAME_BOTTOM));
    draw_corner(target, SYS_FRAME_TOP_LEFT, x - piece_w(SYS_FRAME_TOP_LEFT), y - piece_h(SYS_FRAME_TOP_LEFT));
    draw_corner(target, SYS_FRAME_BOTTOM_LEFT, x - piece_w(SYS_FRAME_BOTTOM_LEFT), y + bh);
    draw_corner(target, SYS_FRAME_TOP_RIGHT, x + bw, y - piece_h(SYS_FRAME_TOP_RIGHT));
    draw_corner(target, SYS_FRAME_BOTTOM_RIGHT, x + bw, y + bh);
    blit(banner.bitmap, target, 0, 0, x, y, bw, bh);
}

bool banner_active() { return banner.active != 0; }

void destroy_banner()
{
    if (banner.bitmap) destroy_bitmap(banner.bitmap);
    banner.bitmap = nullptr;
}
