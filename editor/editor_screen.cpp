#include "editor/editor_screen.h"

#include <allegro.h>
#include <chrono>
#include <cstring>

#include "editor/editor_state.h"
#include "editor/gui_look.h"
#include "level/picture_screen.h"

namespace {

// The editor's pointer, drawn into each shown picture: an arrow with its tip
// at the pointer's place. Allegro's own pointer would land at screen pixels.
const char *const POINTER_ROWS[] = {
    "X..........", "XX.........", "XWX........", "XWWX.......", "XWWWX......", "XWWWWX.....",
    "XWWWWWX....", "XWWWWWWX...", "XWWWWWWWX..", "XWWWWWWWWX.", "XWWWWWXXXXX", "XWWXWWX....",
    "XWX.XWWX...", "XX..XWWX...", "X....XWWX..", ".....XWWX..", "......XX...",
};

BITMAP *pointer_sprite = nullptr;
BITMAP *blank_sprite = nullptr;
// The picture with the pointer drawn on it.
BITMAP *view = nullptr;

BITMAP *make_sprite(int depth, bool blank)
{
    const int w = blank ? 1 : static_cast<int>(std::strlen(POINTER_ROWS[0]));
    const int h = blank ? 1 : static_cast<int>(sizeof POINTER_ROWS / sizeof *POINTER_ROWS);
    BITMAP *sprite = create_bitmap_ex(depth, w, h);
    if (!sprite) return nullptr;
    clear_to_color(sprite, bitmap_mask_color(sprite));
    for (int y = 0; !blank && y < h; y++)
        for (int x = 0; x < w; x++) {
            const char c = POINTER_ROWS[y][x];
            if (c != '.') putpixel(sprite, x, y, c == 'X' ? makecol_depth(depth, 0, 0, 0) : makecol_depth(depth, 255, 255, 255));
        }
    return sprite;
}

void destroy(BITMAP *&b)
{
    if (b) destroy_bitmap(b);
    b = nullptr;
}

// Allegro draws its own pointer only where show_mouse puts it, which its GUI
// does on the GUI's bitmap, at screen pixels: there it must show nothing.
void hide_allegro_pointer(int depth)
{
    if (!blank_sprite || bitmap_color_depth(blank_sprite) != depth) {
        destroy(blank_sprite);
        blank_sprite = make_sprite(depth, true);
    }
    if (blank_sprite && mouse_sprite != blank_sprite) set_mouse_sprite(blank_sprite);
}

bool prepare_view(BITMAP *picture)
{
    const int depth = bitmap_color_depth(picture);
    if (view && view->w == picture->w && view->h == picture->h && bitmap_color_depth(view) == depth) return true;
    destroy(view);
    view = create_bitmap_ex(depth, picture->w, picture->h);
    destroy(pointer_sprite);
    pointer_sprite = make_sprite(depth, false);
    return view != nullptr;
}

// The pointer, unless it lies off the picture (over the black border of a
// full screen, or when a dialog is over and it has not moved in yet).
void draw_pointer(BITMAP *target)
{
    if (pointer_sprite) draw_sprite(target, pointer_sprite, pointer_x(), pointer_y());
}

std::chrono::steady_clock::time_point last_gui_show;

// The driver's own size while a PictureGui lives (w 0: none lives).
struct DriverSize {
    int w = 0, h = 0;
} driver_size;

void give_driver_its_size()
{
    if (gfx_driver && driver_size.w) {
        gfx_driver->w = driver_size.w;
        gfx_driver->h = driver_size.h;
    }
    driver_size = {};
}

} // namespace

int pointer_x() { return picture_x(mouse_x); }
int pointer_y() { return picture_y(mouse_y); }

bool set_editor_mode(int mode_id)
{
    int desktop_w, desktop_h;
    desktop_size(desktop_w, desktop_h);
    const ScreenRequest request = {mode_id != MODE_FULLSCREEN, editor.scale, EDITOR_W, EDITOR_H};
    if (!open_picture_screen(request, set_allegro_mode, desktop_w, desktop_h)) return false;
    // A new window starts with the program's name as its title.
    set_window_title("Mox's Somnara Editor");
    set_gui_look();
    hide_allegro_pointer(get_color_depth());
    return true;
}

void show_editor_picture(BITMAP *picture)
{
    if (!prepare_view(picture)) {  // no memory for the pointer's copy: the picture without it
        show_picture_changes(picture);
        return;
    }
    blit(picture, view, 0, 0, 0, 0, picture->w, picture->h);
    draw_pointer(view);
    show_picture_changes(view);
}

void release_editor_screen()
{
    show_mouse(nullptr);  // Allegro's GUI shows its (blank) pointer on the picture
    gui_set_screen(nullptr);
    give_driver_its_size();
    destroy(view);
    destroy(pointer_sprite);
    release_picture_screen();
}

// centre_dialog and the file selector lay out on SCREEN_W x SCREEN_H, which
// are the driver's size: while the GUI runs they are the picture's.
PictureGui::PictureGui(BITMAP *picture)
{
    if (gfx_driver && !driver_size.w) {
        driver_size = {gfx_driver->w, gfx_driver->h};
        gfx_driver->w = picture->w;
        gfx_driver->h = picture->h;
    }
    gui_set_screen(picture);
    last_gui_show = {};
}

PictureGui::~PictureGui()
{
    gui_set_screen(nullptr);
    give_driver_its_size();
}

void show_gui_picture()
{
    const auto now = std::chrono::steady_clock::now();
    if (now - last_gui_show < std::chrono::milliseconds(16)) {
        rest(1);
        return;
    }
    last_gui_show = now;
    show_editor_picture(gui_get_screen());
}
