#include "game/script/text_box.h"

TextBox text_box;

// The box is still to be built: these keep the callers' places.
void TextBox::init() {}
void TextBox::reset() {}
void TextBox::say(const char *, int, int, int, int) {}
bool TextBox::is_active() const { return false; }
void TextBox::update() {}
void TextBox::draw(BITMAP *) {}
void TextBox::destroy() {}
