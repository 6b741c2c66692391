/*
 * Starts each hook as an empty function, so callers need no null test.
 */
#include "game/menu/menu_hooks.h"

void no_intro_scene() {}
void no_options_menu() {}
void no_quit() {}

MenuHooks menu_hooks = {no_intro_scene, no_options_menu, no_quit};
