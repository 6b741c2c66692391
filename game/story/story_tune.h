// The story's own tune, looped under the intro and the ending.
#pragma once

// Stops whatever song plays and starts the tune, looped. Without a MIDI
// player (no sound device, or no display in the tests) nothing plays.
void play_story_tune();
