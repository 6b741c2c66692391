// The tutorial lessons: four ordinary levels in "data/levels/tutorial/",
// each played with a script of numbered steps that talks through the text
// box, waits for what it asked, answers wrong keys and plays demonstration
// movies. tutorial_lesson and tutorial_step (game_state.h) say where it is.
#pragma once

constexpr const char *TUTORIAL_DIR = "data/levels/tutorial/";
constexpr int LESSON_COUNT = 4;

// Starts lesson 1..4 (others are ignored), as the tutorial menu does: the
// tutorial folder and the lesson's map current, step 1, and the map entered
// as a lesson (play reset: Mox as new, facing right; an empty text box; no
// banner).
void start_lesson(int lesson);

// Makes lesson 1..4 the running one, or none (-1): tutorial_lesson, and the
// rules Mox plays by while it runs (his appear is silent in every lesson; in
// lesson 1 the action key does nothing).
void set_tutorial_lesson(int lesson);

// One tick of the running lesson's script; the game loop calls it first in
// every tick while a lesson runs (in_lesson). A step number the script does not
// have does nothing.
void run_tutorial_script();

// Forgets what a lesson step remembers between ticks (whether it holds Mox
// still); part of resetting play.
void reset_lesson_state();
