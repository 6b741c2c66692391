// Trying the map being edited without leaving the editor: F5 plays it in the
// game, F6 runs the solver on it while the editor goes on, F7 shows the
// solver's solution in the game. Both programs work on copies of the map in
// a temporary folder of the editor's own; the designer's file is never
// touched and the map need not be saved. The editor is neither stopped nor
// changed by them: it looks at its children once a tick.
#pragma once

#include <string>

// F5: the game plays a copy of the map as it stands (moxquest --play).
void test_play_map();

// F6: the solver starts on a copy of the map as it stands; one already
// running is ended first.
void solve_map();

// F7: the game plays the last solution (moxquest --play --movie), when the
// solver found one for the map as it stands.
void watch_solution();

// Once a logic step: picks up the children that ended, and their verdicts.
void poll_test_play();

// The status line's text about the game and the solver ("" for nothing):
// what runs, else the last notice, else the solver's verdict while the map
// is still the one it solved.
std::string test_play_status();

// At shutdown: every child is ended and reaped, the temporary folder removed.
void end_test_play();

// The verdict for moxsolve's exit status and its output (standard output and
// error together), e.g. "Solvable in 18 moves".
std::string solver_verdict(int status, const std::string &output);
