// The key configuration: the eight gameplay keys, each bound by pressing the
// new key. A key another action has is refused; ESC and the F-keys are never
// bound.
#pragma once

#include "game/menu/title_backdrop.h"

struct BITMAP;

constexpr int KEY_CONFIG_DONE = 8;  // the item after the eight bindings
// What a row's field shows while it waits for its new key.
constexpr const char *WAITING_LABEL = "PRESS A KEY";

class KeyConfig {
public:
    void open();
    bool step();
    void draw(BITMAP *target) const;
    bool act() { return true; }
    bool waiting() const { return waiting_ != 0; }

    int item = 0;

private:
    void take_key();

    int waiting_ = 0;  // flag: the next key pressed becomes the binding
    MenuCursor cursor_;
};

// Modal; opened from the options menu.
void key_config();
