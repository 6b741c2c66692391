// The ending, after the last map of a chain: the dream dissolves, a voice
// calls Mox by a name that drifts into Tarn's, and the dreamer wakes at his
// desk, told in the text box over the ending picture. ESC ends it.
#pragma once

struct BITMAP;

constexpr int ENDING_LAST_STEP = 14;

struct EndingScene {
    int step = 0;
    int fade = 0;  // the picture's alpha while it fades in (step 9) and out (step 13)
    bool done = false;

    // One tick: ESC, the step, the text box. Returns true when the scene is
    // over; the frame of that tick is still drawn.
    bool update();
    void draw(BITMAP *target) const;
};

// A line of the ending: its text and the portrait shown with it.
struct EndingLine {
    const char *text;
    int portrait;  // d_portraits.dat object, -1 for none
};

// The lines in the order the ending shows them.
extern const EndingLine ENDING_LINES[];
extern const int ENDING_LINE_COUNT;

// Runs the ending as a modal screen with the story tune looped; the tune
// plays on afterwards.
void ending_scene();
