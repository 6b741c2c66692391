/*
 * Shows a finished level's counters as centred text over the still-moving level background. The
 * modal loop calls update, which watches the keys and keeps background and music going, and draw,
 * which rebuilds the text lines from the player's counters on each call.
 */
#include "game/story/stats_screen.h"

#include <allegro.h>
#include <cstdio>

#include "game/core/level_view.h"
#include "game/core/modal.h"
#include "game/core/music.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "level/key_latch.h"

namespace {

std::string formatted(const char *format, int a, int b = 0, int c = 0)
{
    char text[256];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

} // namespace

// The two top lines have fixed heights and the rest hang from the middle: with h = 480, "Stats"
// lands at 190 and the last line at 440.
std::vector<StatsLine> stats_lines(const GameStats &s, int h)
{
    return {
        {0, "Congratulations!"},
        {40, "You Have Completed The Level!"},
        {h / 2 - 50, "Stats"},
        {h / 2 - 10, formatted("Time Spent: %02d:%02d:%02d", s.play_hours, s.play_minutes, s.play_seconds)},
        {h / 2 + 30, formatted("Blocks Created: %d", s.blocks_created)},
        {h / 2 + 70, formatted("Blocks Destroyed: %d", s.blocks_destroyed)},
        {h / 2 + 110, formatted("Steps Taken: %d", s.steps_taken)},
        {h / 2 + 150, formatted("Restarts: %d", s.restarts)},
        {h / 2 + 200, "Hit Enter To Proceed"},
    };
}

bool StatsScreen::update()
{
    if (key[KEY_ENTER]) enter_seen = true;
    // The latch starts at -1, so a held action key is ignored until a tick sees it up and clears
    // the latch.
    if (press_once(action_latch, bound_key_down(player.keys[Action::act]))) enter_seen = true;
    update_level_background(level);
    music_check();
    return enter_seen;
}

void StatsScreen::draw(BITMAP *target) const
{
    clear_bitmap(target);
    draw_level_background(target, level);
    BITMAP *overlay = data_bitmap(system_data, SYS_STATS_OVERLAY);
    if (overlay) masked_blit(overlay, target, 0, 0, 0, 0, target->w, target->h);
    FONT *f = data_font(system_data, SYS_FONT_MAIN);
    // Allegro's built-in font stands in when the datafile has none, so the text still appears.
    if (!f) f = font;
    const int white = makecol(255, 255, 255);
    for (const StatsLine &line : stats_lines(player.stats, target->h))
        textprintf_centre_ex(target, f, target->w / 2, line.y, white, -1, "%s", line.text.c_str());
}

void stats_screen()
{
    StatsScreen stats;
    run_modal({[&] { return stats.update(); }, [&](BITMAP *target) { stats.draw(target); }});
}
