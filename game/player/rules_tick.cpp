/*
 * Runs Mox's update, then the caller's hooks, unless a fall or a finished level ends the tick
 * early.
 */
#include "game/player/rules_tick.h"

#include "game/player/mox_rules.h"

PlayerStop rules_tick(MoxState &mox, Level &level, const TickInput &input, TickEffects &effects, TickHooks &hooks)
{
    MoxRules rules(mox, level, effects);
    PlayerStop stop = rules.update(input);
    if (stop == PlayerStop::fell_off) {
        if (!hooks.reload_after_fall()) return stop;
        // Replaces fell_off, so the level_done test below sees end_tick's result.
        stop = rules.end_tick();
    }
    if (stop == PlayerStop::level_done && !hooks.complete_level()) return stop;
    hooks.movie_step();
    hooks.music_check();
    hooks.level_update();
    return stop;
}
