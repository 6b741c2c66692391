#include "game/core/level_view.h"

#include <allegro.h>

#include "game/core/screen_size.h"
#include "game/core/star_field.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "level/fatal.h"

namespace {

// Kept between frames so drawing allocates nothing: one copy per frame of the
// exit trail (draw_trans_sprite needs whole bitmaps), the teleport frame
// that is drawn flipped at the exits, and the ring that marks a teleport.
BITMAP *exit_trail_bitmaps[EXIT_TRAIL_FRAMES] = {};
BITMAP *teleport_flip_bitmap = nullptr;
BITMAP *teleport_ring_bitmap = nullptr;

int mask_colour() { return makecol(255, 0, 255); }

int last_frame_of(int strip_object)
{
    const BITMAP *strip = data_bitmap(build_tiles_data, strip_object);
    const int frames = strip ? strip->w / TILE_SIZE : 0;
    return frames > 0 ? frames - 1 : 0;
}

void draw_frame(BITMAP *target, BITMAP *strip, int frame, int x, int y)
{
    if (strip) masked_blit(strip, target, frame * TILE_SIZE, 0, x, y, TILE_SIZE, TILE_SIZE);
}

void draw_image(BITMAP *target, BITMAP *image, int x, int y)
{
    if (image) masked_blit(image, target, 0, 0, x, y, TILE_SIZE, TILE_SIZE);
}

const BlockAnimation *first_animation_in(int x, int y)
{
    for (const BlockAnimation &a : block_animations)
        if (a.cell_x == x && a.cell_y == y) return &a;
    return nullptr;
}

void draw_cell(BITMAP *target, const Level &l, int x, int y)
{
    const int px = x * TILE_SIZE, py = y * TILE_SIZE;
    for (const BlockAnimation &a : block_animations)
        if (a.cell_x == x && a.cell_y == y) draw_frame(target, a.strip, a.frame, px, py);
    if (l.scenery[x][y] >= 0) draw_image(target, cell_image(l.scenery[x][y]), px, py);
    const int code = l.solid[x][y];
    if (code >= 0) draw_image(target, cell_image(code), px, py);
    // The oldest animation again on top: it hides the cell's special image
    // until it ends.
    if (const BlockAnimation *first = first_animation_in(x, y))
        draw_frame(target, first->strip, first->frame, px, py);
    else if (is_special_code(code))
        draw_image(target, cell_image(code), px, py);
}

// Made on first use and kept; nullptr only if it cannot be made.
BITMAP *kept_bitmap(BITMAP *&slot)
{
    if (!slot) slot = create_bitmap(TILE_SIZE, TILE_SIZE);
    return slot;
}

// Frames f+1 .. f+5 of the exit strip (wrapping), ever more opaque: a trail
// whose newest frame is solid.
void draw_exit(BITMAP *target, const Level &l)
{
    BITMAP *strip = data_bitmap(build_tiles_data, BUILD_EXIT_STRIP);
    if (!strip) return;
    const int frames = l.exit_last_frame + 1;
    for (int k = 0; k < EXIT_TRAIL_FRAMES; k++) {
        BITMAP *copy = kept_bitmap(exit_trail_bitmaps[k]);
        if (!copy) fatal_error("Could Not Create Temp Win \n Bitmap: %d", k);
        const int frame = (l.exit_frame + k + 1) % frames;
        clear_to_color(copy, mask_colour());
        blit(strip, copy, frame * TILE_SIZE, 0, 0, 0, TILE_SIZE, TILE_SIZE);
        set_trans_blender(255, 255, 255, 51 * (k + 1));
        draw_trans_sprite(target, copy, l.exit_x, l.exit_y);
    }
}

void rounded_rectfill(BITMAP *b, int x0, int y0, int x1, int y1, int r, int colour)
{
    rectfill(b, x0 + r, y0, x1 - r, y1, colour);
    rectfill(b, x0, y0 + r, x1, y1 - r, colour);
    for (int cx : {x0 + r, x1 - r})
        for (int cy : {y0 + r, y1 - r}) circlefill(b, cx, cy, r, colour);
}

// Every teleport after a level's first wears a colour of its own on the
// gate's ring, the same at its entrance and (upside down, like the gate) at
// its exit, so a level with several shows which entrance leads where. The
// first keeps the gate's own blue. The ring is the band that teleport_strip()
// in assets/d_build_tiles.py paints.
void mark_teleport_pair(BITMAP *target, size_t index, const Teleport &t)
{
    static const int ring_colours[][3] = {
        {255, 206, 96}, {240, 240, 255}, {110, 232, 150}, {250, 128, 180}, {255, 146, 60}, {176, 132, 255},
    };
    constexpr size_t RING_COLOURS = sizeof ring_colours / sizeof ring_colours[0];
    if (index == 0) return;
    BITMAP *ring = kept_bitmap(teleport_ring_bitmap);
    if (!ring) return;  // the gates still show, only unmarked
    const int *c = ring_colours[(index - 1) % RING_COLOURS];
    clear_to_color(ring, mask_colour());
    rounded_rectfill(ring, 4, 1, 28, 31, 10, makecol(c[0], c[1], c[2]));
    rounded_rectfill(ring, 7, 4, 25, 28, 8, mask_colour());
    draw_sprite(target, ring, t.entrance_x * TILE_SIZE, t.entrance_y * TILE_SIZE);
    draw_sprite_v_flip(target, ring, t.exit_x * TILE_SIZE, t.exit_y * TILE_SIZE);
}

void draw_teleports(BITMAP *target, const Level &l)
{
    if (l.teleports.empty()) return;
    BITMAP *strip = data_bitmap(build_tiles_data, BUILD_TELEPORT_STRIP);
    if (!strip) return;
    BITMAP *flip = kept_bitmap(teleport_flip_bitmap);
    if (!flip) fatal_error("Could not create the vertical flip temp \nbitmap for teleport!");
    clear_to_color(flip, mask_colour());
    masked_blit(strip, flip, l.teleport_frame * TILE_SIZE, 0, 0, 0, TILE_SIZE, TILE_SIZE);
    for (size_t i = 0; i < l.teleports.size(); i++) {
        const Teleport &t = l.teleports[i];
        draw_frame(target, strip, l.teleport_frame, t.entrance_x * TILE_SIZE, t.entrance_y * TILE_SIZE);
        draw_sprite_v_flip(target, flip, t.exit_x * TILE_SIZE, t.exit_y * TILE_SIZE);
        mark_teleport_pair(target, i, t);
    }
}

// An offset from a damaged or oddly restarted map is brought into the
// picture's period, so the two blits always cover it.
int offset_within(int offset, int period)
{
    if (offset >= 0 && offset <= period) return offset;
    const int r = offset % period;
    return r < 0 ? r + period : r;
}

} // namespace

void set_level_animation_timing()
{
    level.exit_last_frame = last_frame_of(BUILD_EXIT_STRIP);
    level.exit_frame_ticks = EXIT_FRAME_TICKS;
    level.teleport_last_frame = last_frame_of(BUILD_TELEPORT_STRIP);
    level.teleport_frame_ticks = TELEPORT_FRAME_TICKS;
}

int scrolled_offset(int offset, int velocity, int period)
{
    // Wide arithmetic and a remainder: a hand-edited velocity beyond one
    // picture width wraps the same way instead of drifting off forever.
    long long next = static_cast<long long>(offset) + velocity;
    if (velocity > 0 && next > period) next = (next - 1) % period + 1;
    if (velocity < 0 && next < 0) {
        next %= period;
        if (next < 0) next += period;
    }
    return static_cast<int>(next);
}

void destroy_level_view_bitmaps()
{
    for (BITMAP *&b : exit_trail_bitmaps) {
        if (b) destroy_bitmap(b);
        b = nullptr;
    }
    for (BITMAP **b : {&teleport_flip_bitmap, &teleport_ring_bitmap}) {
        if (*b) destroy_bitmap(*b);
        *b = nullptr;
    }
}

void update_level(Level &l)
{
    if (++l.exit_ticks > l.exit_frame_ticks) {
        l.exit_ticks = 0;
        if (++l.exit_frame > l.exit_last_frame) l.exit_frame = 0;
    }

    // Every animation advances once; finished ones leave the list.
    for (size_t i = 0; i < block_animations.size();) {
        BlockAnimation &a = block_animations[i];
        if (++a.tick_counter >= a.ticks_per_frame) {
            a.frame++;
            a.tick_counter = 0;
        }
        if (a.frame >= a.frame_count)
            block_animations.erase(block_animations.begin() + i);
        else
            i++;
    }

    // Frozen on maps without teleports; the phase carries over to the next.
    if (!l.teleports.empty() && ++l.teleport_ticks >= l.teleport_frame_ticks) {
        l.teleport_ticks = 0;
        if (++l.teleport_frame > l.teleport_last_frame) l.teleport_frame = 0;
    }

    update_level_background(l);
}

void update_level_background(Level &l)
{
    if (l.background == 0)
        step_star_field();
    else if (l.scroll_vx != 0)
        l.scroll_offset = scrolled_offset(l.scroll_offset, l.scroll_vx, GAME_SCREEN_W);
    else if (l.scroll_vy != 0)
        l.scroll_offset = scrolled_offset(l.scroll_offset, l.scroll_vy, GAME_SCREEN_H);
}

void draw_level_background(BITMAP *target, const Level &l)
{
    if (l.background == 0) {
        draw_star_field(target);
        return;
    }
    // A map naming a picture that does not exist shows a plain background.
    BITMAP *picture = data_bitmap(backgrounds_data, l.background);
    if (!picture) return;
    if (l.scroll_vx != 0) {
        const int o = offset_within(l.scroll_offset, GAME_SCREEN_W);
        blit(picture, target, GAME_SCREEN_W - o, 0, 0, 0, o, GAME_SCREEN_H);
        blit(picture, target, 0, 0, o, 0, GAME_SCREEN_W - o, GAME_SCREEN_H);
    } else if (l.scroll_vy != 0) {
        const int o = offset_within(l.scroll_offset, GAME_SCREEN_H);
        blit(picture, target, 0, GAME_SCREEN_H - o, 0, 0, GAME_SCREEN_W, o);
        blit(picture, target, 0, 0, 0, o, GAME_SCREEN_W, GAME_SCREEN_H - o);
    } else {
        blit(picture, target, 0, 0, 0, 0, GAME_SCREEN_W, GAME_SCREEN_H);
    }
}

void draw_level(BITMAP *target, const Level &l)
{
    draw_level_background(target, l);
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) draw_cell(target, l, x, y);
    draw_exit(target, l);
    draw_teleports(target, l);
}
