// The text box: one message at a time, typed out character by character in a
// translucent box with an optional portrait. One instance, `text_box`.
#pragma once

struct BITMAP;

class TextBox {
public:
    // Start-up, after the datafiles are loaded.
    void init();
    // Drops any message at once and returns every field to its start value.
    void reset();
    // Starts a message; ignored while one is shown. portrait is a
    // d_portraits.dat object, -1 for none.
    void say(const char *text, int red, int green, int blue, int portrait);
    bool is_active() const;
    // Once per logic tick.
    void update();
    // Once per frame, after the level and Mox.
    void draw(BITMAP *target);
    // Shutdown.
    void destroy();
};

extern TextBox text_box;
