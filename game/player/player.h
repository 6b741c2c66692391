// Mox as the game holds him: his rule state (MoxState, which the rules tick
// advances), his key bindings, his look and the level's statistics.
#pragma once

#include <allegro.h>

#include "game/player/bound_keys.h"
#include "game/player/mox_state.h"
#include "game/player/tick_effects.h"

// Statistics of the current level, shown after it and set to 0 then.
struct GameStats {
    int blocks_created = 0;
    int blocks_destroyed = 0;
    int play_ticks = 0;
    int play_seconds = 0;
    int play_minutes = 0;
    int play_hours = 0;
    int steps_taken = 0;
    int restarts = 0;

    // A count a tick reports; a played tick runs the level clock.
    void add(PlayCount what);
};

struct GameStatsField {
    const char *name;
    int GameStats::*member;
    bool traced;  // in the simulator's line of each tick, after Mox's fields
};

inline constexpr GameStatsField GAME_STATS_FIELDS[] = {
    {"blocks_created", &GameStats::blocks_created, true},
    {"blocks_destroyed", &GameStats::blocks_destroyed, true},
    {"play_ticks", &GameStats::play_ticks, false},
    {"play_seconds", &GameStats::play_seconds, false},
    {"play_minutes", &GameStats::play_minutes, false},
    {"play_hours", &GameStats::play_hours, false},
    {"steps_taken", &GameStats::steps_taken, true},
    {"restarts", &GameStats::restarts, true},
};
static_assert(sizeof(GameStats) == sizeof GAME_STATS_FIELDS / sizeof *GAME_STATS_FIELDS * sizeof(int),
              "every field of GameStats is in GAME_STATS_FIELDS");

constexpr int PLAYER_WALK_FRAMES = 7;
constexpr int PLAYER_FADE_FRAMES = 7;

// What Mox looks like: his images (borrowed from d_player.dat) and the blink
// and walk animations, which follow his state and change nothing the rules
// read.
struct MoxLook {
    BITMAP *duck_image = nullptr, *look_up_image = nullptr, *rise_image = nullptr, *stand_image = nullptr;
    BITMAP *walk_images[PLAYER_WALK_FRAMES] = {};
    BITMAP *fall_image = nullptr;
    BITMAP *fade_images[PLAYER_FADE_FRAMES] = {};
    int walk_ticks = 0, walk_frame = 0, walk_frame_ticks = 6;
    int blink_ticks = 0, blink_length = 10, blink_interval = 300, blinking = 0;

    // The blink, then the walk animation, for Mox in this state.
    void follow(const MoxState &mox);
};

class Player : public MoxState {
public:
    KeyBindings keys;
    MoxLook look;
    GameStats stats;

    // The rule state alone, to copy or to put back.
    MoxState &state() { return *this; }
    const MoxState &state() const { return *this; }

    // Mox's key handling on the game's level with the keys Allegro's key
    // array holds at his bindings: the movie player's call.
    void handle_input();
    void start_vanish();
    void start_appear();
    void draw(BITMAP *target) const;
    // Takes the stance images from d_player.dat (after the datafiles load).
    void load_images();
    // After a completed level: the statistics to 0, no crumbling block kept.
    void clear_level_stats();
};

extern Player player;

// The game's effects of a tick on its globals: play_sound, the level's block
// animations, player.stats and player.look.
TickEffects &game_effects();

// Destroys the bitmap Player::draw keeps for mirrored translucent images; for
// the shutdown routine.
void destroy_player_draw_bitmap();
