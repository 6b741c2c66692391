// The text box: one message at a time, typed out character by character in a
// translucent box with an optional portrait standing on its upper edge. When
// the message is complete an arrow bobs; a fresh press of the action key (or
// Enter) closes the box when it is released. One instance, `text_box`.
//
// Markup: '|' starts a new line, '^' makes a pause; every other byte is
// typed. There is no wrapping: a line wider than the box is clipped.
//
// Each tick calls update (it grants characters); each frame calls
// type_character and then draw (at most one character, bar or caret is
// consumed per drawn frame; drawing changes nothing).
#pragma once

#include <string>

struct BITMAP;
struct FONT;

constexpr int TEXT_BOX_X = 53, TEXT_BOX_Y = 317;
constexpr int TEXT_BOX_W = 530, TEXT_BOX_H = 146;
constexpr int TEXT_MARGIN = 5;       // the cursor's start in the text layer
constexpr int ARROW_X = 546;
constexpr int ARROW_TOP = 450, ARROW_BOTTOM = 455;
constexpr int PORTRAIT_X = 53;
constexpr int PORTRAIT_BOTTOM = 316; // a portrait's lower edge
constexpr int TEXT_BOX_ALPHA = 225;  // the background's opacity

class TextBox {
public:
    int active = 0;
    int box_x = TEXT_BOX_X, box_y = TEXT_BOX_Y;
    int cursor_x = TEXT_MARGIN, cursor_y = TEXT_MARGIN;
    int char_index = 0;
    int ready = 0;                // the next character may be typed
    std::string text_copy;        // the box's own copy of the message
    int finished = 0;             // all typed; waiting for the key
    int portrait = -1;            // d_portraits.dat object, -1 for none
    int arrow_y = ARROW_TOP, arrow_step = 1;
    int text_red = 0, text_green = 0, text_blue = 0;
    BITMAP *back_image = nullptr, *frame_image = nullptr;  // borrowed from d_system.dat
    BITMAP *text_layer = nullptr; // owned; magenta where nothing is typed
    FONT *text_font = nullptr;    // borrowed; Allegro's font when missing
    int delay_counter = 0;        // ticks since the last character
    int char_delay = 3;

    // Start-up, after the datafiles are loaded: the images, the font and the
    // text layer ("Could not create text box layer!" is fatal).
    void init();
    // Drops any message at once and returns every field to its start value;
    // the images, the font and the layer stay.
    void reset();
    // Starts a message; ignored while one is shown. portrait is a
    // d_portraits.dat object, -1 for none.
    void say(const char *text, int red, int green, int blue, int portrait);
    bool is_active() const { return active != 0; }
    // Once per logic tick: the key, the arrow and the typing pace.
    void update();
    // Once per frame, before draw: types the next character if one is ready.
    void type_character();
    // Once per frame, after the level and Mox. Reads the state only.
    void draw(BITMAP *target) const;
    // Shutdown: the text layer and the message.
    void destroy();

private:
    void close();
    void clear_layer();
    FONT *font_in_use() const;
};

extern TextBox text_box;

// The action key (or Enter) is held since it was last counted.
extern int box_key_latch;
// The key was pressed on a finished message; the box closes on its release.
extern int close_requested;
