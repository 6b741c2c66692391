/*
 * Turns a solver step into a picture of the next move and draws it over the level. hint_picture
 * settles the kind, cells and caption without drawing; draw_hint then scales the cells to pixels
 * and picks a shape by kind. draw_dead_end_mark works apart from both and takes pixels directly.
 */
#include "game/help/hint_view.h"

#include <allegro.h>

#include "level/cells.h"
#include "level/datafiles.h"

namespace {

// Computed on each call because makecol packs for the colour depth in use, which is not set yet
// during static initialisation.
int hint_colour() { return makecol(255, 230, 40); }
int warning_colour() { return makecol(235, 40, 40); }
int outline_colour() { return makecol(0, 0, 0); }

// Reached only for a step that changes a cell, so every move but the two named ones counts as
// building in front.
const char *build_caption(Move move)
{
    switch (move) {
    case Move::act_below: return "Hint: duck and act: build a Down Block";
    case Move::act_above: return "Hint: look up and act: build an Up Block";
    default: return "Hint: act: build a Standing Block";
    }
}

const char *destroy_caption(Move move)
{
    switch (move) {
    case Move::act_below: return "Hint: duck and act: destroy the Down Block";
    case Move::act_above: return "Hint: look up and act: destroy the Up Block";
    default: return "Hint: act: destroy the Standing Block";
    }
}

// A frame 3 pixels wide: black, colour, black.
void outlined_frame(BITMAP *target, int x, int y, int colour)
{
    // rect includes both corners, hence the -1; the frame stays inside its cell.
    rect(target, x, y, x + TILE_SIZE - 1, y + TILE_SIZE - 1, outline_colour());
    rect(target, x + 1, y + 1, x + TILE_SIZE - 2, y + TILE_SIZE - 2, colour);
    rect(target, x + 2, y + 2, x + TILE_SIZE - 3, y + TILE_SIZE - 3, outline_colour());
}

// An arrow across the cell at (x, y), pointing right or left; its outline
// is the same shape grown by two pixels.
void outlined_arrow(BITMAP *target, int x, int y, bool right, int size)
{
    const int cx = x + TILE_SIZE / 2, cy = y + TILE_SIZE / 2, half = size / 2;
    const int dir = right ? 1 : -1;
    for (int pass = 0; pass < 2; pass++) {
        const int g = pass == 0 ? 2 : 0;
        const int colour = pass == 0 ? outline_colour() : hint_colour();
        // The shaft runs from the tail to the centre and the head from there to the tip. With size
        // 24 and cx 80, a right arrow's shaft covers 68 to 80 and its tip is at 92; dir mirrors
        // this for left.
        rectfill(target, cx - dir * (half + g), cy - 3 - g, cx, cy + 3 + g, colour);
        triangle(target, cx + dir * (half + g), cy, cx - dir * g, cy - half - g, cx - dir * g, cy + half + g, colour);
    }
}

void draw_ghost_block(BITMAP *target, int code, int x, int y)
{
    BITMAP *image = cell_image(code);
    if (image) {
        // The blender is global Allegro state that draw_trans_sprite reads, so it is set just
        // before. At 120 of 255 the level shows through a little more strongly than the block.
        set_trans_blender(0, 0, 0, 120);
        draw_trans_sprite(target, image, x, y);
    }
    // Drawn even without an image, so the cell is still marked.
    outlined_frame(target, x, y, hint_colour());
}

void draw_cross(BITMAP *target, int x, int y)
{
    for (int pass = 0; pass < 2; pass++) {
        const int colour = pass == 0 ? outline_colour() : warning_colour();
        const int r = pass == 0 ? 3 : 2;
        for (int d = -r; d <= r; d++) {
            // Sideways copies thicken each diagonal: seven black lines, then five coloured ones,
            // leaving a black edge one pixel wide on either side.
            line(target, x + 4 + d, y + 4, x + TILE_SIZE - 5 + d, y + TILE_SIZE - 5, colour);
            line(target, x + TILE_SIZE - 5 + d, y + 4, x + 4 + d, y + TILE_SIZE - 5, colour);
        }
    }
    outlined_frame(target, x, y, warning_colour());
}

void draw_caption(BITMAP *target, const char *text)
{
    const int w = text_length(font, text), h = text_height(font);
    const int x = (target->w - w) / 2, y = 4;
    // The text ends at x + w - 1, so the box leaves 4 pixels at each side and 3 above and below.
    rectfill(target, x - 4, y - 3, x + w + 3, y + h + 2, outline_colour());
    textout_ex(target, font, text, x, y, hint_colour(), -1);
}

} // namespace

HintPicture hint_picture(const MoxState &mox, const SolutionStep &step)
{
    HintPicture hint;
    hint.mox_x = mox.x / TILE_SIZE;
    hint.mox_y = mox.y / TILE_SIZE;
    hint.facing = step.facing;
    hint.land_x = step.cell_x;
    hint.land_y = step.cell_y;
    if (!step.changes.empty()) {
        // Only the first change is pictured, as column, row and new cell code; CELL_EMPTY as the
        // code means the block goes away.
        const std::array<int, 3> &change = step.changes.front();
        hint.cell_x = change[0];
        hint.cell_y = change[1];
        hint.code = change[2];
        const bool destroys = change[2] == CELL_EMPTY;
        hint.kind = destroys ? HintPicture::Kind::destroy : HintPicture::Kind::build;
        hint.caption = destroys ? destroy_caption(step.move) : build_caption(step.move);
        return hint;
    }
    // A turn takes its side from the facing it ends in; a walk takes it from the move, and
    // anything but right counts as left.
    const bool right = step.move == Move::right || (step.move == Move::turn && step.facing == 0);
    if (step.move == Move::turn) {
        hint.kind = HintPicture::Kind::turn;
        hint.cell_x = hint.mox_x;
        hint.cell_y = hint.mox_y;
        hint.caption = right ? "Hint: turn right" : "Hint: turn left";
        return hint;
    }
    hint.kind = HintPicture::Kind::walk;
    hint.cell_x = hint.mox_x + (right ? 1 : -1);
    hint.cell_y = hint.mox_y;
    hint.caption = right ? "Hint: walk right" : "Hint: walk left";
    return hint;
}

void draw_hint(BITMAP *target, const HintPicture &hint)
{
    const int px = hint.cell_x * TILE_SIZE, py = hint.cell_y * TILE_SIZE;
    switch (hint.kind) {
    case HintPicture::Kind::walk:
        outlined_arrow(target, px, py, hint.cell_x > hint.mox_x, 24);
        // After a plain step both cells agree and the arrow is enough.
        if (hint.land_x != hint.cell_x || hint.land_y != hint.cell_y)
            outlined_frame(target, hint.land_x * TILE_SIZE, hint.land_y * TILE_SIZE, hint_colour());
        break;
    case HintPicture::Kind::turn:
        // Over Mox's head, or under his feet in the top row.
        outlined_arrow(target, px, hint.mox_y > 0 ? py - TILE_SIZE / 2 : py + TILE_SIZE / 2, hint.facing == 0, 16);
        break;
    case HintPicture::Kind::build: draw_ghost_block(target, hint.code, px, py); break;
    case HintPicture::Kind::destroy: draw_cross(target, px, py); break;
    }
    draw_caption(target, hint.caption);
}

void draw_dead_end_mark(BITMAP *target, int x, int y)
{
    const int cx = x + TILE_SIZE / 2;
    // At y = 32 the mark is centred at 24, above Mox; at y = 0 there is no room, so it goes below
    // his cell.
    const int cy = y >= 14 ? y - 8 : y + TILE_SIZE + 8;
    const int white = makecol(255, 255, 255);
    circlefill(target, cx, cy, 9, outline_colour());
    circlefill(target, cx, cy, 7, warning_colour());
    // An exclamation mark two pixels wide: a bar of seven rows, one row of gap, then a dot of two
    // rows.
    rectfill(target, cx - 1, cy - 5, cx, cy + 1, white);
    rectfill(target, cx - 1, cy + 3, cx, cy + 4, white);
}
