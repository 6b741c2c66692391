// The back buffer: every frame is composed here and reaches the screen with
// one full-screen blit.
#pragma once

struct BITMAP;

extern BITMAP *back_buffer;

// Start-up; a failure is fatal ("Could not create screen buffer").
void create_back_buffer();
void destroy_back_buffer();

// Copies the back buffer to `screen` between acquire_screen and
// release_screen. A hook, so headless tests can count frames instead.
extern void (*present_frame)();
void copy_back_buffer_to_screen();
