// The story introduction, played when a new game begins: the star field,
// then Mox's dream world and Mox himself in three pictures that fade in one
// over the other, told in the text box, ending in a fade to white. ESC ends
// it at once.
#pragma once

struct BITMAP;

constexpr int INTRO_STAR_TICKS = 255;  // star field alone before the first text
constexpr int INTRO_LAST_STEP = 18;    // the step that ends the intro

struct IntroScene {
    int step = 0;
    int counter = 0;        // ticks of the opening star field
    int fade = 0;           // alpha (or whiteness) of the fade under way, 0..255
    bool done = false;
    BITMAP *buffer = nullptr;  // picture 1 before it is laid over the stars

    // One tick: ESC, the step, the text box, the level's background.
    // Returns true when the intro is over.
    bool update();
    // The frame's change of state: the text box types, and during the first
    // fade the scrolling picture moves one more pixel.
    void advance_frame();
    // Nothing once done: the last frame shown stays.
    void draw(BITMAP *target) const;
};

// The texts the intro shows, in order (steps 1 to 16 that show one).
extern const char *const INTRO_TEXTS[];
extern const int INTRO_TEXT_COUNT;

// Runs the intro as a modal screen: the story tune looped, the text box, the
// level's background borrowed (and given back), the intro buffer ("Could not
// create intro buffer2" is fatal).
void intro_scene();
