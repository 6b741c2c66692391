// What the main menu opens that lives above the menus: the story
// introduction, the options menu and the way out. The spine fills these in
// at start-up; until then each is a named step that does nothing.
#pragma once

struct MenuHooks {
    void (*intro_scene)();   // a new game starts: the story introduction
    void (*options_menu)();  // the main menu's Options
    void (*quit)();          // the main menu's Quit; ends the process
};

void no_intro_scene();
void no_options_menu();
void no_quit();

extern MenuHooks menu_hooks;
