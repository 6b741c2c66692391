// The selection list of the start-level, level set and saved-game screens:
// four rows of framed entries that slide by one row when the cursor passes
// the top or bottom, with scroll arrows where the list continues.
#pragma once

#include <string>
#include <vector>

struct BITMAP;
class ConfirmWindow;

struct ListEntry {
    std::string first;   // drawn in the list font
    std::string second;  // under it in the default font; empty for none
};

enum class ListEscape {
    through_latch,  // ESC acts once per press, through the shared ESC latch
    key_alone,      // ESC acts while down; the latch is left alone
};

enum class ListResult { nothing, chosen, cancelled };

struct ListChoice {
    ListResult result = ListResult::nothing;
    int index = 0;  // top + row; equals the entry count for the extra entry
};

constexpr int LIST_ROWS = 4;
constexpr int LIST_ROW_PITCH = 80;
constexpr int LIST_FIRST_ROW_Y = 130;
constexpr int LIST_SLIDE_SPEED = 6;

class ListWindow {
public:
    // Resets the cursor, the slide and the latches and hides both arrows.
    // extra_label: the label of a final entry after the real ones, or empty
    // for none. empty_label: what the single frame shows with no entries;
    // show_empty false draws nothing then. enter_latch: the latch Enter goes
    // through (the global confirm latch or the screen's own).
    void open(std::vector<ListEntry> entries, const std::string &extra_label, const std::string &empty_label,
              bool show_empty, int *enter_latch, ListEscape escape);
    // New entries after the files changed; the cursor stays where it is.
    void rebuild(std::vector<ListEntry> entries) { entries_ = std::move(entries); }

    // The slide and the keys (ESC, Enter, Down, Up) of one tick.
    ListChoice step_keys();
    // The rest of the tick, also while a window is open over the list: the
    // arrows, the level background and the music check.
    void step_rest();
    // Both, as a list with nothing over it runs them.
    ListChoice step();

    // The whole screen: background, overlay, title, subtitle, entries, the
    // window over the list if any, the arrows.
    void draw(BITMAP *target, const char *title, const char *subtitle, const ConfirmWindow *over = nullptr) const;

    int count() const { return static_cast<int>(entries_.size()); }
    int index() const { return top + row; }
    bool sliding() const { return slide != 0; }

    int top = 0;     // entry in the first visible row
    int row = 0;     // the cursor's row, 0..3
    int slide = 0;   // 0 none, 1 down, -1 up
    int offset = 0;  // slide offset in pixels

private:
    int last_index() const;
    void draw_entry(BITMAP *target, const std::string &first, const std::string &second, int y, bool selected) const;

    std::vector<ListEntry> entries_;
    std::string extra_label_;
    std::string empty_label_;
    bool show_empty_ = true;
    int *enter_latch_ = nullptr;
    ListEscape escape_ = ListEscape::through_latch;
    int down_latch_ = 0, up_latch_ = 0;
};
