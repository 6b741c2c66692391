// The two arrows that show a list continues above or below. They bob in
// step, one pixel every 10 ticks, 5 px out from their rest positions and
// back. One instance for the whole run; each list screen only shows and
// hides them.
#pragma once

struct BITMAP;

enum class Arrow { down, up };

constexpr int ARROW_PERIOD = 10;        // ticks between two moves
constexpr int ARROW_PHASE_STEPS = 5;    // moves out, then as many back
constexpr int ARROW_DOWN_REST_Y = 455;  // 480 - 25
constexpr int ARROW_UP_REST_Y = 100;

struct ScrollArrows {
    int x = 0;
    int down_visible = 0, up_visible = 0;  // flags
    int ticks = 0;
    int steps = 0;     // moves made in the current phase
    int inward = 0;    // flag: the phase that brings them back

    void show(Arrow which);
    void hide(Arrow which);
    bool is_visible(Arrow which) const;
    void step();
    void draw(BITMAP *target) const;

    // Both arrows share one bob, so an arrow shown in the middle of a phase
    // joins it where the other one is and neither ever drifts from its rest
    // position by more than the phase.
    int displacement() const { return inward ? ARROW_PHASE_STEPS - steps : steps; }
    int down_y() const { return ARROW_DOWN_REST_Y + displacement(); }
    int up_y() const { return ARROW_UP_REST_Y - displacement(); }
};

extern ScrollArrows scroll_arrows;
