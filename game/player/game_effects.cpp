// The game's Mox and the game's side of his rules: the sounds are played, the
// block animations started in the level's list, the statistics counted and
// his look moved on, all on the game's globals.
#include "game/player/player.h"

#include "game/core/audio.h"
#include "game/core/block_strips.h"
#include "game/player/mox_rules.h"
#include "level/block_animation.h"
#include "level/datafiles.h"
#include "level/level.h"

Player player;

namespace {

class GameEffects : public TickEffects {
public:
    void sound(int sample) override { play_sound(sample); }
    void animate_cell(const CellAnimation &a) override
    {
        BITMAP *strip = data_bitmap(build_tiles_data, a.strip);
        const int frames = block_strip_frames(a.strip);
        if (a.replaces)
            restart_cell_animation(strip, a.ticks_per_frame, frames, a.cell_x, a.cell_y);
        else
            add_block_animation(strip, a.ticks_per_frame, frames, a.cell_x, a.cell_y);
    }
    void count(PlayCount what) override { player.stats.add(what); }
    void animate_mox(const MoxState &mox) override { player.look.follow(mox); }
};

} // namespace

TickEffects &game_effects()
{
    static GameEffects effects;
    return effects;
}

void GameStats::add(PlayCount what)
{
    switch (what) {
    case PlayCount::block_created: blocks_created += 1; return;
    case PlayCount::block_destroyed: blocks_destroyed += 1; return;
    case PlayCount::step_taken: steps_taken += 1; return;
    case PlayCount::tick_played: break;
    }
    // The level clock.
    play_ticks += 1;
    if (play_ticks < 60) return;
    play_ticks = 0;
    play_seconds += 1;
    if (play_seconds < 60) return;
    play_seconds = 0;
    play_minutes += 1;
    if (play_minutes < 60) return;
    play_minutes = 0;
    play_hours += 1;
}

void Player::handle_input() { MoxRules(*this, level, game_effects()).handle_input(held_keys(keys)); }

void Player::start_vanish() { MoxRules(*this, level, game_effects()).start_vanish(); }

void Player::start_appear() { MoxRules(*this, level, game_effects()).start_appear(); }

void Player::clear_level_stats()
{
    stats = GameStats{};
    block_animations.clear();
    crumble_armed = 0;
}
