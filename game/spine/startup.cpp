#include "game/spine/startup.h"

#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "game/core/back_buffer.h"
#include "game/core/banner.h"
#include "game/core/block_strips.h"
#include "game/core/game_state.h"
#include "game/core/level_view.h"
#include "game/core/message_box.h"
#include "game/core/music.h"
#include "game/spine/map_entry.h"
#include "game/spine/options_menu.h"
#include "game/spine/play_screens.h"
#include "game/core/screen_mode.h"
#include "game/core/settings.h"
#include "game/spine/shutdown.h"
#include "game/core/star_field.h"
#include "level/ticks.h"
#include "game/core/transition.h"
#include "level/current_set.h"
#include "level/datafiles.h"
#include "level/fatal.h"
#include "level/sound_setup.h"
#include "level/stop_signals.h"
#include "level/level.h"
#include "level/level_sets.h"
#include "game/player/player.h"
#include "game/script/movie.h"
#include "game/script/text_box.h"
#include "game/menu/menu_hooks.h"
#include "game/menu/saved_games.h"
#include "game/story/intro.h"

namespace {

constexpr const char *MUSIC_FOLDER = "data/music";

void start_allegro()
{
    if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0) {
        std::fprintf(stderr, "Could not start Allegro: %s\n", allegro_error);
        std::exit(1);
    }
    install_keyboard();
    install_timer();
}

void set_title() { set_window_title(GAME_WINDOW_TITLE); }

void choose_colour_depth() { set_color_depth(16); }

// A mode given on the command line holds for this run only: the file keeps
// its own (stored_windowed).
void read_settings_file()
{
    read_settings(SETTINGS_FILE);
    if (screen_options.windowed >= 0) windowed = screen_options.windowed;
    forced_scale = screen_options.scale;
}

void start_sound()
{
    override_config_data(PATCHES_CONFIG, static_cast<int>(std::strlen(PATCHES_CONFIG)));
    if (!install_sound_or_silence()) {
        set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
        allegro_message("Error initialising sound system\n%s\nProceeding without sound", allegro_error);
    }
}

void reserve_sample_voices()
{
    reserve_voices(64, -1);
    set_volume_per_voice(2);
}

void build_music_list() { load_music_list(MUSIC_FOLDER); }

void seed_random() { std::srand(static_cast<unsigned>(std::time(nullptr))); }

void load_player_images() { player.load_images(); }

void apply_music_volume() { set_volume(-1, music_volume); }

void prepare_level()
{
    set_level_animation_timing();
    level.clear();
}

void init_text_box() { text_box.init(); }

void build_saved_game_list() { list_saved_games(); }

// The window's close button quits as the main menu's Quit does. Allegro
// calls this on its own thread, so it only asks; the loops act on it.
void close_button_pressed() { request_stop(); }
END_OF_FUNCTION(close_button_pressed)

void take_stop_requests()
{
    install_stop_signals(quit_game);
    LOCK_FUNCTION(close_button_pressed);
    set_close_button_callback(close_button_pressed);
}

} // namespace

bool window_required = false;

// 640x480 at 16 bits, else 15, in the mode the settings ask for. When that
// mode cannot be set the game says so and takes the other one, as the options
// menu does, and the settings file records the mode in use. Without either
// the game cannot run at all.
void set_graphics_mode()
{
    const int wanted = windowed || window_required ? 1 : 0;
    if (set_game_graphics_mode(wanted ? GFX_AUTODETECT_WINDOWED : GFX_AUTODETECT_FULLSCREEN)) return;
    set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    if (set_game_graphics_mode(wanted ? GFX_AUTODETECT_FULLSCREEN : GFX_AUTODETECT_WINDOWED)) {
        windowed = !wanted;
        show_message(wanted ? "Sorry. Windowed does \nnot work on your system!"
                            : "Sorry. Full screen does \nnot work on your system!");
        // A failure leaves the old file: the mode is asked for again next time.
        // A mode required by the caller or given for this run only is not the
        // settings' wish.
        if (!window_required && screen_options.windowed < 0) {
            stored_windowed = windowed;
            write_settings(SETTINGS_FILE);
        }
        return;
    }
    set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    allegro_message("Sorry. You need at least a \n 15bit or 16bit grahpics card");
    std::exit(1);
}

ScreenOptions screen_options;

std::string moxquest_usage() { return screen_options_usage("moxquest", "[--play MAP.map [--movie MOVIE.nmv]] "); }

void read_command_line(int argc, char **argv)
{
    // --play and --movie, with their files, are read_play_command's.
    std::vector<const char *> rest = {argv[0]};
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--play") == 0 || std::strcmp(argv[i], "--movie") == 0)
            i++;
        else
            rest.push_back(argv[i]);
    }
    std::string error;
    if (!read_screen_options(static_cast<int>(rest.size()), rest.data(), 1, screen_options, error)) {
        std::fprintf(stderr, "moxquest: %s\n%s\n", error.c_str(), moxquest_usage().c_str());
        std::exit(2);
    }
    if (screen_options.help) {
        std::printf("%s\n", moxquest_usage().c_str());
        std::exit(0);
    }
}

void wire_subsystems()
{
    set_fatal_shutdown(shutdown_after_failure);
    install_map_entry(enter_map_for_play);
    menu_hooks.intro_scene = intro_scene;
    menu_hooks.options_menu = options_menu;
    menu_hooks.quit = quit_game;
}

void start_system()
{
    start_allegro();
    take_stop_requests();
    act_on_stop_request();  // one that came while Allegro started
    set_title();
    install_tick_timer();
    choose_colour_depth();
    read_settings_file();
    start_sound();
    set_graphics_mode();
    reserve_sample_voices();
    build_music_list();
}

void start_resources()
{
    load_game_datafiles();
    create_back_buffer();
    seed_random();
    load_player_images();
    fill_star_field();
    compute_block_strip_frames();
    apply_music_volume();
    prepare_level();
    init_text_box();
    take_banner_font();
    build_saved_game_list();
    build_level_set_list();
}

// A stop asked for during start-up (a signal, the close button) is taken
// between its phases, so a slow start on a busy machine still ends promptly.
void start_game_without_screens()
{
    wire_subsystems();
    start_system();
    act_on_stop_request();
    start_resources();
    act_on_stop_request();
}

void start_game()
{
    start_game_without_screens();
    play_screens.logo();
    play_screens.main_menu();
}
