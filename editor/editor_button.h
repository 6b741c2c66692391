// The image button of the tool bar and the properties panel. A click is the
// left button released over the button after it went down over it.
#pragma once

struct BITMAP;

class EditorButton {
public:
    enum class Look { normal, hover, pressed };
    enum class ClickState { idle, armed, pressed };

    EditorButton() = default;
    // Images are borrowed from a datafile; the size is the normal image's.
    EditorButton(BITMAP *hover, BITMAP *pressed, BITMAP *normal);

    void place(int x, int y);
    // Once per tick for every button, before any button is asked for a click.
    void update_look();
    // Once per tick by the panel that owns the button: true on the tick a
    // click completes.
    bool clicked();
    void draw(BITMAP *target) const;

    Look look() const { return look_; }
    ClickState click_state() const { return state_; }
    int x() const { return x_; }
    int y() const { return y_; }
    int width() const { return w_; }
    int height() const { return h_; }

private:
    bool pointer_inside() const;

    BITMAP *normal_ = nullptr;
    BITMAP *hover_ = nullptr;
    BITMAP *pressed_image_ = nullptr;
    int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
    Look look_ = Look::normal;
    ClickState state_ = ClickState::idle;
};
