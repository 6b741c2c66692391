// The tutorial menu: starts one of the four lessons, or goes back.
#pragma once

struct BITMAP;

constexpr int TUTORIAL_ENTRIES = 5;  // lessons 1..4, back
constexpr const char *TUTORIAL_LEVEL_DIR = "data/levels/tutorial/";

class TutorialMenu {
public:
    void open();
    bool step();
    void draw(BITMAP *target) const;
    bool act() { return true; }
    bool lesson_started() const { return started_; }

    int selection = 0;

private:
    int up_latch_ = 0, down_latch_ = 0;
    bool started_ = false;
};

// Starts lesson n (1..4): its map from the tutorial folder, its script from
// the first step, an empty text box.
void start_lesson(int n);

// Modal; true when a lesson was started.
bool run_tutorial_menu();
