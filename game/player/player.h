// Mox: his movement, teleports, crumbling blocks, the level exit and the
// building of blocks. One logic tick is Player::update; drawing reads the
// state only. Flags hold 0 (off) or -1 (on); facing is 0 right, 1 left.
#pragma once

#include <allegro.h>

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
};

// What ended a tick of Mox's rules: nothing, the level's exit reached and
// Mox vanished, or a fall below the map.
enum class PlayerStop { none, level_done, fell_off };

// A fall that takes Mox below this y ends with the map loaded again.
constexpr int FALL_OFF_Y = 480;

constexpr int PLAYER_WALK_FRAMES = 7;
constexpr int PLAYER_FADE_FRAMES = 7;

class Player {
public:
    int x = 0, y = 0;          // pixel position of the top-left corner
    int turn_counter = 0;      // ticks a direction key has been held
    int turn_delay = 6;        // a step starts only once turn_counter exceeds it
    int step_progress = 0;     // pixels moved in the current step or rise
    int rising = 0;            // being lifted onto a new Up Block
    int facing = 0;            // 0 right, 1 left
    int ducking = 0, looking_up = 0;
    int walking = 0;           // a one-cell step is under way
    int falling = 0;
    int walk_ticks = 0, walk_frame = 0, walk_frame_ticks = 6;
    int fade_ticks = 0, fade_frame = 0, fade_frame_ticks = 7, fade_frame_count = 0;
    int fading_out = 0, fading_in = 0, fading = 0;
    int blink_ticks = 0, blink_length = 10, blink_interval = 300, blinking = 0;
    int box_left = 0, box_right = 0, box_top = 0, box_bottom = 0;
    int speed = 2;             // pixels per tick walking, falling and rising
    BITMAP *duck_image = nullptr, *look_up_image = nullptr, *rise_image = nullptr, *stand_image = nullptr;
    BITMAP *walk_images[PLAYER_WALK_FRAMES] = {};
    BITMAP *fall_image = nullptr;
    BITMAP *fade_images[PLAYER_FADE_FRAMES] = {};
    int teleporting = 0;
    int teleport_x = 0, teleport_y = 0;  // pixel position of the teleport's exit
    int alpha = 255, alpha_step = 6;     // translucency of the appear/vanish images
    int teleport_arriving = 0;           // the vanish half of a teleport has started
    int exit_reached = 0, level_done = 0;
    int crumble_armed = 0, crumble_x = 0, crumble_y = 0;
    int key_up = KEY_UP, key_right = KEY_RIGHT, key_left = KEY_LEFT, key_down = KEY_DOWN;
    int key_action = KEY_SPACE, key_restart = KEY_R, key_music = KEY_M, key_save = KEY_S;
    GameStats stats;
    int input_enabled = -1;    // keys may be read; also gates the menu key

    // One logic tick, in the fixed order of the rules. Reports what ended it;
    // the caller runs what follows, at this place of its tick: after
    // fell_off the map is reloaded and end_tick finishes the tick on it; after
    // level_done the level is completed.
    PlayerStop update();
    // The last steps of a tick: the exit check, and a fall cancelling a step.
    // update runs them itself unless Mox fell off the map.
    PlayerStop end_tick();
    // Reads the movement keys, then the action key (building.cpp). Called by
    // update when allowed and directly by the movie player.
    void handle_input();
    void draw(BITMAP *target);
    // Takes the stance images from d_player.dat (after the datafiles load).
    void load_images();

    void start_vanish();
    void start_appear();
    bool is_fading() const { return fading != 0; }
    bool is_on_teleport_entrance() const;
    // Mox stands on a teleport entrance whose exits lead back to it: he would
    // vanish and appear for ever. The menu and restart keys are taken then.
    bool in_teleport_loop() const;
    // Stops a teleport and its fade at once, for a restart out of a loop.
    void leave_teleport_loop();
    // After a completed level: the statistics to 0, no crumbling block kept.
    void clear_level_stats();
    // Not falling, ducking, looking up or walking; no crumbling block kept.
    void reset_stance();

private:
    void advance_fade();
    void check_teleport_entrance();
    void teleport_step();
    void apply_gravity();
    void check_crumbling();
    void move();
    bool path_clear() const;
    void handle_movement_keys();
    void step_key(bool toward_right);
    void count_step(int direction);
    void handle_action_key();
    void blink();
    void animate_walk();
    void advance_clock();
    bool exit_check();
};

extern Player player;

// Set when an action was carried out, cleared when handle_input finds the
// action key up: one press gives at most one action. Survives level changes.
extern int action_latch;

// Destroys the bitmap Player::draw keeps for mirrored translucent images; for
// the shutdown routine.
void destroy_player_draw_bitmap();
