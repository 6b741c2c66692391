// Mox's rule state: everything his rules read or write from one tick to the
// next, as one plain value of ints (flags hold 0 or -1; facing is 0 right,
// 1 left). A copy of it and of the level (whose solid layer is all the rules
// change there) are all a tick needs: the solver searches on such copies,
// moxsim prints the value, undo can store it.
// The key bindings, his look and the statistics are kept apart (player.h).
#pragma once

#include <cstddef>
#include <type_traits>

struct Level;

// What ended a tick of Mox's rules: nothing, the level's exit reached and
// Mox vanished, or a fall below the map.
enum class PlayerStop { none, level_done, fell_off };

// A fall that takes Mox below this y ends with the map loaded again.
constexpr int FALL_OFF_Y = 480;

struct MoxState {
    // Shown in the simulator's line of each tick, in this order (MOX_FIELDS).
    int x = 0, y = 0;          // pixel position of the top-left corner
    int facing = 0;            // 0 right, 1 left
    int walking = 0;           // a one-cell step is under way
    int falling = 0;
    int rising = 0;            // being lifted onto a new Up Block
    int ducking = 0, looking_up = 0;
    int step_progress = 0;     // pixels moved in the current step or rise
    int turn_counter = 0;      // ticks a direction key has been held
    int teleporting = 0;
    int teleport_arriving = 0; // the vanish half of a teleport has started
    int fading = 0, fading_in = 0, fading_out = 0;
    int fade_frame = 0;
    int alpha = 255;           // translucency of the appear/vanish images
    int input_enabled = -1;    // keys may be read; also gates the menu key
    int exit_reached = 0, level_done = 0;
    int crumble_armed = 0, crumble_x = 0, crumble_y = 0;  // the Crumbling Block under Mox

    int fade_ticks = 0;
    int teleport_x = 0, teleport_y = 0;  // pixel position of the teleport's exit
    // Mox's box, taken at the start of every tick: a movie's key handling
    // later in the tick looks from where he stood when it began.
    int box_left = 0, box_right = 0, box_top = 0, box_bottom = 0;
    // Set when an action was carried out, cleared when the action key is
    // found up: one press gives at most one action. Survives level changes.
    int action_latch = 0;
    // What a lesson changes in the rules (set by the lesson's start).
    int appear_silently = 0;   // his appear plays no sound
    int action_key_off = 0;    // the action key does nothing at all

    // The rules' constants.
    int turn_delay = 6;        // a step starts only once turn_counter exceeds it
    int speed = 2;             // pixels per tick walking, falling and rising
    int fade_frame_ticks = 7;
    int fade_frame_count = 0;  // 6 once the images are taken (Player::load_images)
    int alpha_step = 6;

    bool is_fading() const { return fading != 0; }
    // True when no teleport is under way and Mox's cell is an entrance.
    bool is_on_teleport_entrance(const Level &map) const;
    // Mox stands on a teleport entrance whose exits lead back to it: he would
    // vanish and appear for ever. The menu and restart keys are taken then.
    bool in_teleport_loop(const Level &map) const;
    // Stops a teleport and its fade at once, for a restart out of a loop.
    void leave_teleport_loop();
    // Not falling, ducking, looking up or walking; no crumbling block kept.
    void reset_stance();
    // The ticks a direction key must be held, from rest, before the step
    // starts: one toward the facing, more against it (the turn comes first).
    int ticks_to_step(bool toward_right) const;
};

static_assert(std::is_trivially_copyable_v<MoxState> && std::is_standard_layout_v<MoxState>,
              "Mox's state is copied and compared as plain bytes");

// The five keys the rules read, as held in one tick. The game reads them
// from Allegro's key array at the bound scancodes; the solver makes its own.
struct HeldKeys {
    bool up = false, down = false, left = false, right = false, act = false;
};

// What the game feeds one tick of the rules.
struct TickInput {
    HeldKeys keys;
    // A text box shows a message or a movie drives Mox: his own key reading
    // is off this tick.
    bool keys_held_back = false;
};

// ---- The fields, for whoever copies, prints or compares the state --------

// How a field takes part when Mox is at rest (no key held changes anything).
enum class AtRest {
    place,   // tells rest states apart: where Mox is and what he stands on
    zero,    // 0 at rest: nothing under way
    on,      // set at rest: keys are read
    same,    // the same in every rest state: the rules' constants, the fade's end
    unread,  // written again before it is next read
};

struct MoxField {
    const char *name;
    int MoxState::*member;
    bool traced;            // in the simulator's line of each tick
    AtRest at_rest;
    // A place field that counts only while this flag is set.
    int MoxState::*only_while = nullptr;
};

inline constexpr MoxField MOX_FIELDS[] = {
    {"x", &MoxState::x, true, AtRest::place},
    {"y", &MoxState::y, true, AtRest::place},
    {"facing", &MoxState::facing, true, AtRest::place},
    {"walking", &MoxState::walking, true, AtRest::zero},
    {"falling", &MoxState::falling, true, AtRest::zero},
    {"rising", &MoxState::rising, true, AtRest::zero},
    {"ducking", &MoxState::ducking, true, AtRest::zero},
    {"looking_up", &MoxState::looking_up, true, AtRest::zero},
    {"step_progress", &MoxState::step_progress, true, AtRest::zero},
    {"turn_counter", &MoxState::turn_counter, true, AtRest::zero},
    {"teleporting", &MoxState::teleporting, true, AtRest::zero},
    {"teleport_arriving", &MoxState::teleport_arriving, true, AtRest::zero},
    {"fading", &MoxState::fading, true, AtRest::zero},
    {"fading_in", &MoxState::fading_in, true, AtRest::zero},
    {"fading_out", &MoxState::fading_out, true, AtRest::zero},
    {"fade_frame", &MoxState::fade_frame, true, AtRest::same},
    {"alpha", &MoxState::alpha, true, AtRest::same},
    {"input_enabled", &MoxState::input_enabled, true, AtRest::on},
    {"exit_reached", &MoxState::exit_reached, true, AtRest::zero},
    {"level_done", &MoxState::level_done, true, AtRest::zero},
    {"crumble_armed", &MoxState::crumble_armed, true, AtRest::place},
    {"crumble_x", &MoxState::crumble_x, true, AtRest::place, &MoxState::crumble_armed},
    {"crumble_y", &MoxState::crumble_y, true, AtRest::place, &MoxState::crumble_armed},
    {"fade_ticks", &MoxState::fade_ticks, false, AtRest::same},
    // Written when a teleport is entered, read only while it runs.
    {"teleport_x", &MoxState::teleport_x, false, AtRest::unread},
    {"teleport_y", &MoxState::teleport_y, false, AtRest::unread},
    // Taken from x and y at the start of every tick before anything reads them.
    {"box_left", &MoxState::box_left, false, AtRest::unread},
    {"box_right", &MoxState::box_right, false, AtRest::unread},
    {"box_top", &MoxState::box_top, false, AtRest::unread},
    {"box_bottom", &MoxState::box_bottom, false, AtRest::unread},
    {"action_latch", &MoxState::action_latch, false, AtRest::zero},
    {"appear_silently", &MoxState::appear_silently, false, AtRest::same},
    {"action_key_off", &MoxState::action_key_off, false, AtRest::same},
    {"turn_delay", &MoxState::turn_delay, false, AtRest::same},
    {"speed", &MoxState::speed, false, AtRest::same},
    {"fade_frame_ticks", &MoxState::fade_frame_ticks, false, AtRest::same},
    {"fade_frame_count", &MoxState::fade_frame_count, false, AtRest::same},
    {"alpha_step", &MoxState::alpha_step, false, AtRest::same},
};

constexpr std::size_t MOX_FIELD_COUNT = sizeof MOX_FIELDS / sizeof *MOX_FIELDS;

constexpr bool each_field_listed_once()
{
    for (std::size_t i = 0; i < MOX_FIELD_COUNT; i++)
        for (std::size_t j = i + 1; j < MOX_FIELD_COUNT; j++)
            if (MOX_FIELDS[i].member == MOX_FIELDS[j].member) return false;
    return true;
}
// A field added to MoxState and not to the table fails here, so it cannot
// drop out of the solver's states or the simulator's lines unnoticed.
static_assert(sizeof(MoxState) == MOX_FIELD_COUNT * sizeof(int) && each_field_listed_once(),
              "every field of MoxState is in MOX_FIELDS once");

// Equal in every field the rules will read again: a tick that leaves the
// state so has changed nothing.
bool same_for_the_rules(const MoxState &a, const MoxState &b);

// Nothing under way: every zero field is 0 and every on field set.
bool is_at_rest(const MoxState &mox);

// A rest state that differs from the first one only in its place fields, so
// the place fields (and the solid layer) are all that tell the two apart.
bool rests_like(const MoxState &rest, const MoxState &first_rest);
