// moxedit: the level editor. Start-up in order, then the main loop, which
// ends only through editor_shutdown.
#include <allegro.h>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "level/datafiles.h"
#include "editor/editor_loop.h"
#include "editor/editor_modal.h"
#include "editor/editor_screen.h"
#include "editor/editor_settings.h"
#include "editor/editor_shutdown.h"
#include "editor/editor_state.h"
#include "level/ticks.h"
#include "level/fatal.h"
#include "level/screen_options.h"
#include "editor/map_history.h"
#include "level/sound_setup.h"
#include "editor/properties.h"
#include "editor/quit_window.h"
#include "level/stop_signals.h"
#include "editor/toolbar.h"

namespace {

bool fell_back_to_window = false;  // told once the editor can show a message

// A fatal error ends through the shutdown with status 1; a stop asked for by
// SIGTERM or SIGINT with status 0, like a quit.
void shutdown_after_error() { editor_shutdown(1); }
void stop_editor() { editor_shutdown(0); }

void start_allegro()
{
    allegro_init();
    install_stop_signals(stop_editor);
    install_keyboard();
    install_mouse();
    install_timer();
    install_tick_timer();
}

// "-f" first starts full screen and is kept in data/ed_settings.txt; the
// screen options after it hold for this run only.
void read_settings(int argc, char **argv)
{
    editor.stored_mode_id = read_editor_settings(EDITOR_SETTINGS_FILE);
    editor.stored_mode_id = apply_editor_arguments(editor.stored_mode_id, argc, argv);
    ScreenOptions options;
    std::string error;
    const int first = apply_editor_arguments(0, argc, argv) == MODE_FULLSCREEN ? 2 : 1;
    if (!read_screen_options(argc, argv, first, options, error)) {
        std::fprintf(stderr, "moxedit: %s\n%s\n", error.c_str(), screen_options_usage("moxedit", "[-f] ").c_str());
        std::exit(2);
    }
    if (options.help) {
        std::printf("%s\n", screen_options_usage("moxedit", "[-f] ").c_str());
        std::exit(0);
    }
    editor.mode_id = editor.stored_mode_id;
    if (options.windowed >= 0) editor.mode_id = options.windowed ? MODE_WINDOWED : MODE_FULLSCREEN;
    editor.scale = options.scale;
}

// The first graphics failure ends the program at once: nothing is set up
// yet and the settings file is not written. Full screen that cannot be set
// at all falls back to a window.
void start_graphics()
{
    set_color_depth(16);
    bool fell_back = false;
    if (!set_editor_mode(editor.mode_id)) {
        if (editor.mode_id != MODE_FULLSCREEN || !set_editor_mode(MODE_WINDOWED))
            fatal_error("Sorry. Initialization failed!\nYou need at least a \n15bit or 16bit grahpics card");
        editor.mode_id = MODE_WINDOWED;
        fell_back = true;
    }
    set_fatal_shutdown(shutdown_after_error);
    set_close_button_callback(on_close_button);
    if (fell_back) fell_back_to_window = true;
}

void start_sound()
{
    reserve_voices(64, -1);
    set_volume_per_voice(2);
    if (!install_sound_or_silence()) fatal_error("Error initialising sound system\n%s\n", allegro_error);
}

void create_bitmaps()
{
    editor_buffer = create_bitmap(EDITOR_W, EDITOR_H);
    if (!editor_buffer) fatal_error("Could not create screen buffer");
    editor_canvas = create_bitmap(MAP_W * TILE_SIZE, MAP_H * TILE_SIZE);
    if (!editor_canvas) fatal_error("Could not create map canvas");
}

} // namespace

int main(int argc, char **argv)
{
    block_stop_signals();  // before anything else: a stop from here on ends with status 0
    start_allegro();
    read_settings(argc, argv);
    start_graphics();
    start_sound();
    create_bitmaps();
    load_editor_datafiles();
    create_properties_panel();
    create_toolbar();
    reset_map_history();
    if (fell_back_to_window) show_message({"Could not switch to full screen!", "The editor stays in a window."});

    // Sleeps until a tick is due, runs every pending one, then draws: an
    // editor at rest costs next to nothing.
    for (;;) {
        wait_for_tick();
        while (take_tick()) editor_logic_step();
        draw_editor_frame();
        present_editor_frame();
    }
}
END_OF_MAIN()
