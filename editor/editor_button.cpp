/*
 * Turns the polled mouse into a look and a click. The state goes from idle to armed (pointer
 * inside, button up) to pressed, and a release inside then counts as the click.
 */
#include "editor/editor_button.h"

#include <allegro.h>

#include "editor/editor_screen.h"

EditorButton::EditorButton(BITMAP *hover, BITMAP *pressed, BITMAP *normal)
    : normal_(normal), hover_(hover), pressed_image_(pressed)
{
    if (normal) {
        w_ = normal->w;
        h_ = normal->h;
    }
}

void EditorButton::place(int x, int y)
{
    x_ = x;
    y_ = y;
}

// Strict on all four sides: the border pixels are outside.
bool EditorButton::pointer_inside() const
{
    return x_ < pointer_x() && pointer_x() < x_ + w_ && y_ < pointer_y() && pointer_y() < y_ + h_;
}

void EditorButton::update_look()
{
    if (!pointer_inside()) {
        look_ = Look::normal;
        // Leaving disarms, so a press made outside and dragged in is no click. A pressed button
        // stays pressed: dragging out and back before the release still clicks.
        if (state_ == ClickState::armed) state_ = ClickState::idle;
    } else {
        look_ = (mouse_b & 1) ? Look::pressed : Look::hover;
    }
}

bool EditorButton::clicked()
{
    const bool down = mouse_b & 1;
    if (!pointer_inside()) {
        if (!down) state_ = ClickState::idle;
        return false;
    }
    if (!down) {
        const bool click = state_ == ClickState::pressed;
        // The pointer is still inside with the button up, so the next press counts at once.
        state_ = ClickState::armed;
        return click;
    }
    // A press that began outside (idle) never becomes a click.
    if (state_ != ClickState::idle) state_ = ClickState::pressed;
    return false;
}

void EditorButton::draw(BITMAP *target) const
{
    BITMAP *image = look_ == Look::pressed ? pressed_image_ : look_ == Look::hover ? hover_ : normal_;
    if (image) draw_sprite(target, image, x_, y_);
}
