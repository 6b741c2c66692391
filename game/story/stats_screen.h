// The level-complete statistics: the counters of the level just finished over
// the level's background, until Enter is pressed.
#pragma once

#include <string>
#include <vector>

#include "game/player/player.h"

struct BITMAP;

struct StatsLine {
    int y;
    std::string text;
};

// The lines of the screen for these counters on a screen of height h, each
// centred on the screen's middle at its y.
std::vector<StatsLine> stats_lines(const GameStats &stats, int h);

struct StatsScreen {
    bool enter_seen = false;
    // The action key builds in play: one still held from the level's last
    // moment does not count until it has been let go.
    int action_latch = -1;

    // One tick: Enter or the action key, the background, the music check.
    // Returns true once Enter was down (a key still held from before counts)
    // or the action key was pressed afresh.
    bool update();
    void draw(BITMAP *target) const;
};

// Runs the screen as a modal screen with the player's counters.
void stats_screen();
