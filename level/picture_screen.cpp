#include "level/picture_screen.h"

#include <algorithm>
#include <allegro.h>
#include <cstdint>
#include <cstring>

PicturePlacement picture_placement;

namespace {

BITMAP *scaled_copy = nullptr;
BITMAP *last_shown = nullptr;  // what show_picture_changes showed last
bool last_shown_is_on_screen = false;

bool set_at_either_depth(ModeSetter set_mode, int driver, int w, int h, int screen_depth)
{
    return (screen_depth > 0 && set_mode(driver, screen_depth, w, h)) || set_mode(driver, 16, w, h) ||
           set_mode(driver, 15, w, h);
}

bool open_window(const ScreenRequest &r, ModeSetter set_mode, int desktop_w, int desktop_h)
{
    const int first = r.scale > 0 ? r.scale : window_scale(desktop_w, desktop_h, r.w, r.h);
    for (int scale = first; scale >= 1; scale--) {
        if (set_at_either_depth(set_mode, GFX_AUTODETECT_WINDOWED, r.w * scale, r.h * scale, r.screen_depth)) {
            picture_placement = {scale, 0, 0};
            return true;
        }
    }
    return false;
}

bool open_full_screen(const ScreenRequest &r, ModeSetter set_mode, int desktop_w, int desktop_h)
{
    const int own = r.scale > 0 ? r.scale : 1;
    const bool desktop_known = desktop_w >= r.w && desktop_h >= r.h;
    if ((!desktop_known || full_screen_mode_exists(r.w * own, r.h * own)) &&
        set_at_either_depth(set_mode, GFX_AUTODETECT_FULLSCREEN, r.w * own, r.h * own, r.screen_depth)) {
        picture_placement = {own, 0, 0};
        return true;
    }
    if (!desktop_known) return false;
    int scale = largest_scale(desktop_w, desktop_h, r.w, r.h);
    if (r.scale > 0) scale = std::min(scale, r.scale);
    if (!set_at_either_depth(set_mode, GFX_AUTODETECT_FULLSCREEN, desktop_w, desktop_h, r.screen_depth)) return false;
    picture_placement = {scale, (desktop_w - r.w * scale) / 2, (desktop_h - r.h * scale) / 2};
    return true;
}

// Division that rounds toward minus infinity, so a point left of or above
// the picture never maps into its first column or row.
int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Fills the scale - 1 rows below a scaled row with copies of it, unless they
// are that row itself (the screen's copy, see scaled_copy_for).
void repeat_row(BITMAP *target, int row, int scale, size_t row_bytes)
{
    for (int i = 1; i < scale; i++)
        if (target->line[row + i] != target->line[row]) std::memcpy(target->line[row + i], target->line[row], row_bytes);
}

template <typename Pixel>
void scale_rows_of(BITMAP *picture, BITMAP *target, int scale, int top, int bottom)
{
    const int w = picture->w;
    const size_t row_bytes = sizeof(Pixel) * static_cast<size_t>(w) * scale;
    for (int y = top; y < bottom; y++) {
        const Pixel *from = reinterpret_cast<const Pixel *>(picture->line[y]);
        Pixel *to = reinterpret_cast<Pixel *>(target->line[y * scale]);
        if (scale == 2 && sizeof(Pixel) == 2) {
            // Both copies of a pixel in one 32-bit store.
            for (int x = 0; x < w; x++) {
                const uint32_t p = from[x];
                const uint32_t pair = p | (p << 16);
                std::memcpy(to + 2 * x, &pair, sizeof pair);
            }
        } else if (scale == 2) {
            for (int x = 0; x < w; x++) to[2 * x] = to[2 * x + 1] = from[x];
        } else {
            for (int x = 0; x < w; x++)
                for (int i = 0; i < scale; i++) *to++ = from[x];
        }
        repeat_row(target, y * scale, scale, row_bytes);
    }
}

// 15- or 16-bit colours as 32-bit ones, one entry per colour, for the pixel
// layouts in force when it was filled (a new mode may change them).
struct ColourTable {
    int layout[7] = {};
    uint32_t colour[1 << 16];
};
ColourTable colour_table;

const uint32_t *colours_as_32(int depth)
{
    const int layout[7] = {depth,
                           depth == 15 ? _rgb_r_shift_15 : _rgb_r_shift_16,
                           depth == 15 ? _rgb_g_shift_15 : _rgb_g_shift_16,
                           depth == 15 ? _rgb_b_shift_15 : _rgb_b_shift_16,
                           _rgb_r_shift_32,
                           _rgb_g_shift_32,
                           _rgb_b_shift_32};
    if (std::memcmp(layout, colour_table.layout, sizeof layout) != 0) {
        for (int c = 0; c < 1 << 16; c++)
            colour_table.colour[c] =
                static_cast<uint32_t>(makecol32(getr_depth(depth, c), getg_depth(depth, c), getb_depth(depth, c)));
        std::memcpy(colour_table.layout, layout, sizeof layout);
    }
    return colour_table.colour;
}

// Scaling and conversion in one pass: each pixel of the target is written
// once, and only the picture's pixels are looked up.
void scale_rows_to_32(BITMAP *picture, BITMAP *target, int scale, int top, int bottom)
{
    const uint32_t *as_32 = colours_as_32(bitmap_color_depth(picture));
    const int w = picture->w;
    const size_t row_bytes = sizeof(uint32_t) * static_cast<size_t>(w) * scale;
    for (int y = top; y < bottom; y++) {
        const uint16_t *from = reinterpret_cast<const uint16_t *>(picture->line[y]);
        uint32_t *to = reinterpret_cast<uint32_t *>(target->line[y * scale]);
        if (scale == 1) {
            for (int x = 0; x < w; x++) to[x] = as_32[from[x]];
        } else if (scale == 2) {
            for (int x = 0; x < w; x++) to[2 * x] = to[2 * x + 1] = as_32[from[x]];
        } else {
            for (int x = 0; x < w; x++) {
                const uint32_t c = as_32[from[x]];
                for (int i = 0; i < scale; i++) *to++ = c;
            }
        }
        repeat_row(target, y * scale, scale, row_bytes);
    }
}

// Any other pair of depths, a pixel at a time.
void scale_rows_between_depths(BITMAP *picture, BITMAP *target, int scale, int top, int bottom)
{
    const int from_depth = bitmap_color_depth(picture), to_depth = bitmap_color_depth(target);
    for (int y = top; y < bottom; y++)
        for (int x = 0; x < picture->w; x++) {
            const int c = getpixel(picture, x, y);
            const int converted = makecol_depth(to_depth, getr_depth(from_depth, c), getg_depth(from_depth, c),
                                                getb_depth(from_depth, c));
            rectfill(target, x * scale, y * scale, x * scale + scale - 1, y * scale + scale - 1, converted);
        }
}

// The scaled copy that is blitted to the screen, at the screen's depth,
// remade when the picture's size, the factor or the depth changes (a new
// mode). The scale rows of each picture row share the first one's pixels,
// so each is written once and read by the blit as often as it is shown.
BITMAP *scaled_copy_for(BITMAP *picture, int scale, int depth)
{
    const int w = picture->w * scale, h = picture->h * scale;
    if (scaled_copy && scaled_copy->w == w && scaled_copy->h == h && bitmap_color_depth(scaled_copy) == depth)
        return scaled_copy;
    release_picture_screen();
    scaled_copy = create_bitmap_ex(depth, w, h);
    if (scaled_copy)
        for (int y = 0; y < h; y++) scaled_copy->line[y] = scaled_copy->line[y - y % scale];
    return scaled_copy;
}

} // namespace

bool set_allegro_mode(int driver, int depth, int w, int h)
{
    set_color_depth(depth);
    if (set_gfx_mode(driver, w, h, 0, 0) != 0) return false;
    if (depth == 32) {
        // Setting a mode resets the 16-bit layout, and only a 16-bit screen
        // sets it to the display's order. Pinned to that order, the bitmaps
        // keep their colours when a later mode is a 16-bit one.
        set_color_depth(16);
        const bool rgb = _rgb_r_shift_32 > _rgb_b_shift_32;
        _rgb_r_shift_16 = rgb ? 11 : 0;
        _rgb_g_shift_16 = 5;
        _rgb_b_shift_16 = rgb ? 0 : 11;
    }
    return true;
}

int converting_screen_depth() { return system_driver && desktop_color_depth() == 32 ? 32 : 0; }

bool allegro_full_screen_mode_exists(int w, int h)
{
#ifdef GFX_XWINDOWS_FULLSCREEN
    GFX_MODE_LIST *modes = get_gfx_mode_list(GFX_XWINDOWS_FULLSCREEN);
    if (!modes) return true;
    bool found = false;
    for (int i = 0; i < modes->num_modes; i++) {
        const GFX_MODE &m = modes->mode[i];
        if (m.width == w && m.height == h && (m.bpp == 16 || m.bpp == 15)) found = true;
    }
    destroy_gfx_mode_list(modes);
    return found;
#else
    (void)w;
    (void)h;
    return true;
#endif
}

bool (*full_screen_mode_exists)(int w, int h) = allegro_full_screen_mode_exists;

int largest_scale(int room_w, int room_h, int w, int h)
{
    if (w <= 0 || h <= 0) return 1;
    return std::max(1, std::min(room_w / w, room_h / h));
}

int window_scale(int desktop_w, int desktop_h, int w, int h)
{
    return largest_scale(desktop_w, desktop_h * WINDOW_HEIGHT_PERCENT / 100, w, h);
}

bool open_picture_screen(const ScreenRequest &request, ModeSetter set_mode, int desktop_w, int desktop_h)
{
    last_shown_is_on_screen = false;  // a new mode starts black
    return request.windowed ? open_window(request, set_mode, desktop_w, desktop_h)
                            : open_full_screen(request, set_mode, desktop_w, desktop_h);
}

void desktop_size(int &w, int &h)
{
    if (!system_driver || get_desktop_resolution(&w, &h) != 0 || w <= 0 || h <= 0) w = h = 0;
}

void scale_picture_rows(BITMAP *picture, BITMAP *target, int scale, int top, int bottom)
{
    top = std::max(top, 0);
    bottom = std::min(bottom, picture->h);
    if (top >= bottom) return;
    const int depth = bitmap_color_depth(picture), target_depth = bitmap_color_depth(target);
    if (target_depth != depth) {
        if ((depth == 15 || depth == 16) && target_depth == 32)
            scale_rows_to_32(picture, target, scale, top, bottom);
        else
            scale_rows_between_depths(picture, target, scale, top, bottom);
        return;
    }
    switch (depth) {
    case 15:
    case 16: scale_rows_of<uint16_t>(picture, target, scale, top, bottom); return;
    case 32: scale_rows_of<uint32_t>(picture, target, scale, top, bottom); return;
    default:
        stretch_blit(picture, target, 0, top, picture->w, bottom - top, 0, top * scale, picture->w * scale,
                     (bottom - top) * scale);
    }
}

void show_picture_rows(BITMAP *picture, int top, int bottom)
{
    const PicturePlacement &p = picture_placement;
    if (!screen || top >= bottom) return;
    if (p.scale == 1 && bitmap_color_depth(screen) == bitmap_color_depth(picture)) {
        blit(picture, screen, 0, top, p.x, p.y + top, picture->w, bottom - top);
        return;
    }
    BITMAP *scaled = scaled_copy_for(picture, p.scale, bitmap_color_depth(screen));
    if (!scaled) {  // no memory for the copy: the picture unscaled beats none
        blit(picture, screen, 0, top, p.x, p.y + top, picture->w, bottom - top);
        return;
    }
    scale_picture_rows(picture, scaled, p.scale, top, bottom);
    blit(scaled, screen, 0, top * p.scale, p.x, p.y + top * p.scale, scaled->w, (bottom - top) * p.scale);
}

void show_picture_changes(BITMAP *picture)
{
    if (!screen) return;
    if (!last_shown || last_shown->w != picture->w || last_shown->h != picture->h ||
        bitmap_color_depth(last_shown) != bitmap_color_depth(picture)) {
        if (last_shown) destroy_bitmap(last_shown);
        last_shown = create_bitmap_ex(bitmap_color_depth(picture), picture->w, picture->h);
        last_shown_is_on_screen = false;
    }
    const bool compare = last_shown && last_shown_is_on_screen;
    const size_t row_bytes = static_cast<size_t>(picture->w) * ((bitmap_color_depth(picture) + 7) / 8);
    auto changed = [&](int y) { return !compare || std::memcmp(picture->line[y], last_shown->line[y], row_bytes) != 0; };
    // Each run of changed rows is shown on its own (Mox in one place, an
    // animation in another), runs closer than a cell merged into one.
    constexpr int MERGE_GAP = 32;
    acquire_screen();
    for (int y = 0; y < picture->h;) {
        if (!changed(y)) {
            y++;
            continue;
        }
        int end = y + 1, gap = 0;
        for (int r = end; r < picture->h && gap < MERGE_GAP; r++) {
            if (changed(r)) {
                end = r + 1;
                gap = 0;
            } else {
                gap++;
            }
        }
        show_picture_rows(picture, y, end);
        if (last_shown) blit(picture, last_shown, 0, y, 0, y, picture->w, end - y);
        y = end;
    }
    release_screen();
    last_shown_is_on_screen = last_shown != nullptr;
}

RowBand changed_rows(BITMAP *frame, BITMAP *shown)
{
    const size_t row_bytes = static_cast<size_t>(frame->w) * ((bitmap_color_depth(frame) + 7) / 8);
    auto same_row = [&](int y) { return std::memcmp(frame->line[y], shown->line[y], row_bytes) == 0; };
    RowBand band = {0, frame->h};
    while (band.top < band.bottom && same_row(band.top)) band.top++;
    while (band.bottom > band.top && same_row(band.bottom - 1)) band.bottom--;
    return band;
}

void release_picture_screen()
{
    if (scaled_copy) destroy_bitmap(scaled_copy);
    scaled_copy = nullptr;
    if (last_shown) destroy_bitmap(last_shown);
    last_shown = nullptr;
    last_shown_is_on_screen = false;
}

int picture_x(int screen_x) { return floor_div(screen_x - picture_placement.x, picture_placement.scale); }
int picture_y(int screen_y) { return floor_div(screen_y - picture_placement.y, picture_placement.scale); }
