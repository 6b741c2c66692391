/*
 * Types one message at a time onto an off-screen layer and draws it over the game. After say has
 * opened the box, update decides when a character is due and sets ready, and type_character spends
 * that grant, so slow drawing delays the text but skips no letter. Once the text is used up,
 * finished makes update watch for a press and its release, and close then empties the layer. init
 * must come first, or there is no layer to type on.
 */
#include "game/script/text_box.h"

#include <allegro.h>

#include "game/player/bound_keys.h"
#include "game/player/player.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "level/fatal.h"
#include "level/key_latch.h"

TextBox text_box;
int box_key_latch = 0;
int close_requested = 0;

namespace {

// A caret sets the counter this far below zero: the next character waits four
// times as long.
constexpr int PAUSE_FACTOR = 4;

bool box_key_down() { return confirm_keys_down(player.keys); }

// Allegro's mask colour, which masked_blit skips; makecol depends on the colour depth, so it is
// computed at each use.
int magenta() { return makecol(255, 0, 255); }

} // namespace

void TextBox::init()
{
    back_image = data_bitmap(system_data, SYS_TEXT_BOX_BACK);
    frame_image = data_bitmap(system_data, SYS_TEXT_BOX_FRAME);
    text_font = data_font(system_data, SYS_FONT_TEXT_BOX);
    if (!text_layer) {
        const int w = back_image ? back_image->w : TEXT_BOX_W;
        const int h = back_image ? back_image->h : TEXT_BOX_H;
        text_layer = create_bitmap(w, h);
        if (!text_layer) fatal_error("Could not create text box layer!");
    }
    reset();
}

void TextBox::reset()
{
    active = 0;
    box_x = TEXT_BOX_X;
    box_y = TEXT_BOX_Y;
    cursor_x = cursor_y = TEXT_MARGIN;
    char_index = 0;
    ready = 0;
    text_copy.clear();
    finished = 0;
    portrait = -1;
    arrow_y = ARROW_TOP;
    arrow_step = 1;
    text_red = text_green = text_blue = 0;
    delay_counter = 0;
    char_delay = 3;
    // A close asked for on the dropped message must not close the next one.
    box_key_latch = 0;
    close_requested = 0;
    clear_layer();
}

void TextBox::say(const char *text, int red, int green, int blue, int portrait_object)
{
    // char_index and finished are not set here: close and reset leave them at 0 for the next
    // message.
    if (active) return;
    text_copy = text ? text : "";
    cursor_x = cursor_y = TEXT_MARGIN;
    text_red = red;
    text_green = green;
    text_blue = blue;
    portrait = portrait_object;
    active = -1;
}

void TextBox::update()
{
    const bool down = box_key_down();
    if (finished) {
        // A key still held from hurrying the text has the latch set, so it must come up before a
        // press counts. Closing on the release means the key is up when game_tick_input stops
        // holding Mox's keys back.
        if (press_once(box_key_latch, down)) close_requested = -1;
        else if (!down && close_requested) close();
        // The arrow bobs between its two rows; it is not reset between
        // messages.
        arrow_y += arrow_step;
        if (arrow_y >= ARROW_BOTTOM || arrow_y <= ARROW_TOP) arrow_step = -arrow_step;
    }
    if (active) {
        if (down) {
            // Holding the key types one character per tick.
            box_key_latch = -1;
            ready = -1;
            // This also cuts a caret's pause short.
            delay_counter = 0;
        } else if (delay_counter >= char_delay) {
            // With char_delay 3 the count goes 1, 2, 3 and the fourth tick grants a character.
            ready = -1;
            delay_counter = 0;
        } else {
            delay_counter += 1;
        }
    }
}

void TextBox::type_character()
{
    if (!active || !ready) return;
    if (char_index >= static_cast<int>(text_copy.size())) {
        finished = -1;
        return;
    }
    const char c = text_copy[static_cast<size_t>(char_index)];
    char_index += 1;
    if (c == '|') {
        cursor_y += text_height(font_in_use());
        cursor_x = TEXT_MARGIN;
    } else if (c == '^') {
        // With char_delay 3 this is -12, so update needs 16 ticks to its next grant instead of 4.
        // ready stays set, so a run of carets passes at one per frame and restarts the count
        // instead of adding to it.
        delay_counter = -PAUSE_FACTOR * char_delay;
    } else {
        // Allegro reads text as UTF-8: a lone byte above 127 is no character.
        const char one[2] = {static_cast<unsigned char>(c) < 128 ? c : '?', '\0'};
        // Background -1 leaves the magenta around the letter untouched.
        if (text_layer)
            textprintf_ex(text_layer, font_in_use(), cursor_x, cursor_y, makecol(text_red, text_green, text_blue), -1,
                          "%s", one);
        cursor_x += text_length(font_in_use(), one);
        ready = 0;
    }
}

void TextBox::draw(BITMAP *target) const
{
    if (active) {
        if (back_image) {
            set_trans_blender(255, 255, 255, TEXT_BOX_ALPHA);
            draw_trans_sprite(target, back_image, box_x, box_y);
        }
        if (frame_image) masked_blit(frame_image, target, 0, 0, box_x, box_y, TEXT_BOX_W, TEXT_BOX_H);
        if (text_layer) masked_blit(text_layer, target, 0, 0, box_x, box_y, TEXT_BOX_W, TEXT_BOX_H);
        if (portrait > -1) {
            BITMAP *picture = data_bitmap(portraits_data, portrait);
            // Aligned by its lower edge: a picture 100 pixels high starts at 216.
            if (picture) draw_sprite(target, picture, PORTRAIT_X, PORTRAIT_BOTTOM - picture->h);
        }
    }
    if (finished) {
        BITMAP *arrow = data_bitmap(system_data, SYS_ARROW_DOWN);
        if (arrow) draw_sprite(target, arrow, ARROW_X, arrow_y);
    }
}

void TextBox::destroy()
{
    if (text_layer) destroy_bitmap(text_layer);
    text_layer = nullptr;
    text_copy.clear();
    text_copy.shrink_to_fit();
}

// Keeps the portrait and the colours, which the next say overwrites.
void TextBox::close()
{
    finished = 0;
    close_requested = 0;
    char_index = 0;
    cursor_x = cursor_y = TEXT_MARGIN;
    delay_counter = 0;
    ready = 0;
    active = 0;
    clear_layer();
}

void TextBox::clear_layer()
{
    if (text_layer) clear_to_color(text_layer, magenta());
}

FONT *TextBox::font_in_use() const { return text_font ? text_font : font; }
