// Two objects for the floor check's own test. UP_CALL set: the player floor
// calling the main menu, a floor above, which must not link. Unset: the
// player floor calling its own floor and the one below, which must.
#include "game/player/player.h"

#ifdef UP_CALL
void run_main_menu();
void player_floor_call() { run_main_menu(); }
#else
void player_floor_call() { player.start_vanish(); }
#endif
