// The animated backdrop of the title screen, the tutorial menu, the options
// menu and the key configuration: the scrolling picture, the title pictures,
// the translucent ticker strip, the version and the scrolling ticker text.
// One instance for the whole run, so the scroll carries over between screens.
#pragma once

struct BITMAP;

constexpr int TITLE_NO_PICTURE = -1;

// What a screen puts on the backdrop: d_system.dat objects (or
// TITLE_NO_PICTURE) and where they stand.
struct TitleLook {
    int heading = TITLE_NO_PICTURE, heading_x = 0, heading_y = 0;
    int entries = TITLE_NO_PICTURE, entries_x = 0, entries_y = 0;
    int cursor_x = 0, cursor_y = 0;
};

// The cursor of a menu on the backdrop: Up and Down move it once per press,
// with the cursor sound, wrapping within first..last.
struct MenuCursor {
    int up_latch = 0, down_latch = 0;
    void step(int &item, int first, int last);
};

constexpr int TICKER_START_X = 640;

struct TitleBackdrop {
    int scroll = 0;                  // 1..640: the picture's shift to the right
    int ticker_x = TICKER_START_X;   // x of the ticker text

    // One tick: the picture one pixel right, the ticker one pixel left, then
    // the music check.
    void step();
    // The whole backdrop with the screen's heading, entries and cursor, in
    // the order the pictures overlap.
    void draw(BITMAP *buffer, const TitleLook &look) const;
};

extern TitleBackdrop title_backdrop;

extern const char *const TICKER_TEXT;
extern const char *const VERSION_TEXT;
