// What a new game, a loaded game or a lesson ends of the play before it: a
// movie that drives Mox (a lesson's demonstration, the credits level) and
// the credits roll.
#pragma once

void leave_play();
