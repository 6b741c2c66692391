// The framed window that asks a question with "Yes" and "No" buttons, and
// its notice variant with a single "Ok" button.
#pragma once

struct BITMAP;

enum class ConfirmAnswer { none, yes, no };

class ConfirmWindow {
public:
    // A question: width, height, one or three lines, the buttons' offset
    // below the middle of the screen, and the latch its Enter goes through.
    ConfirmWindow(int w, int h, const char *const *lines, int line_count, int button_offset, int *enter_latch);

    // "Are You Sure?" over a saved-game list (300x100).
    static ConfirmWindow are_you_sure(int *enter_latch);
    // The title screen's warning that the game in progress will be lost.
    static ConfirmWindow game_will_be_lost();
    // The notice "Set Does Not Exist" with its "Ok" button (350x100); its
    // owner's Enter acknowledges it.
    static ConfirmWindow set_does_not_exist();

    // A new visit of the owning screen: closed, answer No, latches clear.
    void reset();
    // Opens the window; the choice stays what it was during this visit.
    void open() { open_ = true; }
    // Opens the window on No, whatever was chosen before: for questions whose
    // Yes erases or overwrites a file.
    void open_on_no()
    {
        yes_ = 0;
        open_ = true;
    }
    bool is_open() const { return open_; }
    bool choice_is_yes() const { return yes_ != 0; }

    // One tick while open: Left and Right toggle the choice, Enter (or the
    // action key) closes the window with it. ESC and every other key are ignored.
    ConfirmAnswer step();
    void draw(BITMAP *target) const;

private:
    int w_, h_;
    const char *const *lines_;
    int line_count_;
    int button_offset_;
    int *enter_latch_;
    bool notice_ = false;
    bool open_ = false;
    int yes_ = 0;
    int left_latch_ = 0, right_latch_ = 0;
};
