#include "game/core/back_buffer.h"

#include <allegro.h>

#include "game/core/screen_size.h"
#include "level/fatal.h"
#include "level/picture_screen.h"

BITMAP *back_buffer = nullptr;
void (*present_frame)() = copy_back_buffer_to_screen;

void create_back_buffer()
{
    back_buffer = create_bitmap(GAME_SCREEN_W, GAME_SCREEN_H);
    if (!back_buffer) fatal_error("Could not create screen buffer");
}

void destroy_back_buffer()
{
    if (back_buffer) destroy_bitmap(back_buffer);
    back_buffer = nullptr;
    release_picture_screen();
}

void copy_back_buffer_to_screen()
{
    if (!screen || !back_buffer) return;
    // Every frame of play or of a menu moves (stars, scrolling pictures), so
    // the whole picture goes, without comparing it with the last.
    acquire_screen();
    show_picture_rows(back_buffer, 0, GAME_SCREEN_H);
    release_screen();
}
