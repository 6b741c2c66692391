/*
 * Carries the player's side of the state across a full reset of play and then loads the map. The
 * state is copied out, play is reset, the part this way in keeps is written back, and only then
 * does the load run. The tests on the way in are spread over these steps, so a new MapEntry value
 * has to be checked against each of them.
 */
#include "game/spine/map_entry.h"

#include <allegro.h>

#include "game/core/banner.h"
#include "game/core/game_state.h"
#include "game/help/play_help.h"
#include "game/player/bound_keys.h"
#include "game/player/play_map.h"
#include "game/player/player.h"
#include "game/player/undo_history.h"
#include "game/script/movie.h"
#include "game/script/play_state.h"
#include "game/script/tutorial.h"
#include "game/story/credits.h"
#include "level/current_set.h"
#include "level/level.h"
#include "level/text_reader.h"

namespace {

// Filled in full for every way in; put_back decides which fields return.
struct Kept {
    char keys[KEY_MAX];
    KeyBindings bindings;
    int action_latch, esc_latch, confirm_latch, movie_abort_latch;
    int game_in_progress;
    int tutorial_lesson, tutorial_step;
    GameStats stats;
    int facing;
};

// The ways that stop a movie before the reset. A value not listed here leaves it alone at that
// point.
bool leaves_play(MapEntry how)
{
    return how == MapEntry::new_game || how == MapEntry::loaded_game || how == MapEntry::level_set ||
           how == MapEntry::lesson;
}

Kept keep()
{
    Kept k;
    // Copied one by one because Allegro declares key volatile, which memcpy does not accept.
    for (int i = 0; i < KEY_MAX; i++) k.keys[i] = key[i];
    k.bindings = player.keys;
    k.action_latch = player.action_latch;
    k.esc_latch = esc_latch;
    k.confirm_latch = confirm_latch;
    k.movie_abort_latch = movie_abort_latch;
    k.game_in_progress = game_in_progress;
    k.tutorial_lesson = tutorial_lesson;
    k.tutorial_step = tutorial_step;
    k.stats = player.stats;
    k.facing = player.facing;
    return k;
}

void put_back(const Kept &k, MapEntry how)
{
    for (int i = 0; i < KEY_MAX; i++) key[i] = k.keys[i];
    player.keys = k.bindings;
    player.action_latch = k.action_latch;
    esc_latch = k.esc_latch;
    confirm_latch = k.confirm_latch;
    movie_abort_latch = k.movie_abort_latch;
    game_in_progress = k.game_in_progress;
    if (how == MapEntry::lesson) {
        // The lesson's own rules go with it onto Mox's state.
        set_tutorial_lesson(k.tutorial_lesson);
        tutorial_step = k.tutorial_step;
    }
    if (how == MapEntry::restart) player.stats = k.stats;
    if (how == MapEntry::restart || how == MapEntry::next_level) player.facing = k.facing;
}

void load(MapEntry how, const char *map_name)
{
    switch (how) {
    // A restart does not use map_name.
    case MapEntry::restart: restart_map_for_play(); break;
    case MapEntry::credits:
        copy_text(level_dir, sizeof level_dir, DEFAULT_LEVEL_DIR);
        copy_text(level.next_map, sizeof level.next_map, map_name);
        load_map_for_play(level.next_map);
        start_credits();
        break;
    default: load_map_for_play(map_name); break;
    }
}

} // namespace

void enter_map_for_play(MapEntry how, const char *map_name)
{
    // Has to come before keep(): otherwise the keys the movie holds down would be copied and put
    // back as if the player held them.
    if (leaves_play(how)) stop_movie();
    const Kept kept = keep();
    reset_play_state();
    put_back(kept, how);
    if (how != MapEntry::credits) rest_credits();

    // A restart can be taken back; any other way in starts a new history.
    if (how != MapEntry::restart) undo_history.clear();
    forget_help(how == MapEntry::restart);
    load(how, map_name);

    if (how == MapEntry::lesson)
        banner.active = 0;
    else if (how != MapEntry::restart)
        start_banner();
    // Set after put_back, which has restored the old flag; the ways named in neither line keep
    // that value.
    if (how == MapEntry::new_game || how == MapEntry::loaded_game) game_in_progress = -1;
    if (how == MapEntry::level_set || how == MapEntry::lesson) game_in_progress = 0;
}
