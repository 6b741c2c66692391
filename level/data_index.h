// Object numbers of the resource datafiles. The asset build packs every
// datafile so that these numbers hold; code never uses a bare object number.
#pragma once

// data/d_player.dat: Mox, 32x32, facing right, masked.
constexpr int PLAYER_STAND_BLINK = 0;
constexpr int PLAYER_DUCK = 1;
constexpr int PLAYER_DUCK_BLINK = 2;
constexpr int PLAYER_FALL = 3;
constexpr int PLAYER_RISE = 4;
constexpr int PLAYER_STAND = 5;
constexpr int PLAYER_FADE_FIRST = 6;   // appear/vanish images 0..6 are objects 6..12
constexpr int PLAYER_FADE_IMAGES = 7;
constexpr int PLAYER_LOOK_UP = 13;
constexpr int PLAYER_LOOK_UP_BLINK = 14;
constexpr int PLAYER_WALK_FIRST = 15;  // walk images 0..6 are objects 15..21
constexpr int PLAYER_WALK_IMAGES = 7;
constexpr int PLAYER_OBJECT_COUNT = 22;

// data/d_tiles.dat: object n is tile code n; the last object is a placeholder
// that the editor never offers.
constexpr int TILE_DEFAULT = 0;

// data/d_build_tiles.dat: special cells (32x32) and strips of 32x32 frames.
constexpr int BUILD_CRUMBLING = 0;
constexpr int BUILD_CRUMBLING_VANISH = 1;     // strip
constexpr int BUILD_DOWN_BLOCK = 2;
constexpr int BUILD_DOWN_BUILT = 3;           // strip
constexpr int BUILD_DOWN_DESTROYED = 4;       // strip
constexpr int BUILD_ALL_RESTRICTION = 5;
constexpr int BUILD_STANDING_BLOCK = 6;
constexpr int BUILD_STANDING_BUILT = 7;       // strip
constexpr int BUILD_STANDING_DESTROYED = 8;   // strip
constexpr int BUILD_UP_BLOCK = 9;
constexpr int BUILD_UP_BUILT = 10;            // strip
constexpr int BUILD_UP_DESTROYED = 11;        // strip
constexpr int BUILD_EXIT_STRIP = 12;          // strip
constexpr int BUILD_DOWN_RESTRICTION = 13;
constexpr int BUILD_STANDING_RESTRICTION = 14;
constexpr int BUILD_UP_RESTRICTION = 15;
constexpr int BUILD_TELEPORT_STRIP = 16;      // strip
constexpr int BUILD_HORIZONTAL_TUNNEL = 17;
constexpr int BUILD_VERTICAL_TUNNEL = 18;
constexpr int BUILD_OBJECT_COUNT = 19;

// data/d_sounds.dat: samples.
constexpr int SOUND_BLOCK_BUILT = 0;
constexpr int SOUND_BLOCK_DESTROYED = 1;      // also a Crumbling Block vanishing
constexpr int SOUND_REFUSED = 2;              // also "key already bound"
constexpr int SOUND_APPEAR = 3;
constexpr int SOUND_VANISH = 4;
constexpr int SOUND_MENU_SELECT = 5;
constexpr int SOUND_MENU_CURSOR = 6;
constexpr int SOUND_OBJECT_COUNT = 7;

// data/d_backgrounds.dat: 640x480 pictures. Object 0 and the last object are
// placeholders: map background n >= 1 is object n, 0 is the star field.
constexpr int BACKGROUND_TITLE = 1;

// data/d_system.dat: fonts, menu pictures, window pieces, story pictures.
constexpr int SYS_TICKER_STRIP = 0;
constexpr int SYS_BUTTON = 1;
constexpr int SYS_BUTTON_SELECTED = 2;
constexpr int SYS_FONT_CREDITS = 3;
constexpr int SYS_MENU_CURSOR = 4;
constexpr int SYS_ENDING_PICTURE = 5;
constexpr int SYS_VOLUME_PIP = 6;
constexpr int SYS_STATS_OVERLAY = 7;
constexpr int SYS_FONT_MAIN = 8;
constexpr int SYS_STORY_DREAM_WORLD = 9;
constexpr int SYS_STORY_MOX = 10;
constexpr int SYS_STORY_TRAPPED = 11;
constexpr int SYS_FONT_KEYS = 12;
constexpr int SYS_KEYS_ENTRIES = 13;
constexpr int SYS_KEYS_HEADING = 14;
constexpr int SYS_FONT_TITLE = 15;
constexpr int SYS_LIST_OVERLAY = 16;
constexpr int SYS_LOGO = 17;
constexpr int SYS_FRAME_BOTTOM_LEFT = 18;
constexpr int SYS_FRAME_BOTTOM = 19;
constexpr int SYS_FRAME_BOTTOM_RIGHT = 20;
constexpr int SYS_FRAME_LEFT = 21;
constexpr int SYS_FRAME_RIGHT = 22;
constexpr int SYS_FRAME_TOP = 23;
constexpr int SYS_FRAME_TOP_LEFT = 24;
constexpr int SYS_FRAME_TOP_RIGHT = 25;
constexpr int SYS_STORY_TUNE = 26;            // MIDI
constexpr int SYS_ARROW_DOWN = 27;
constexpr int SYS_TEXT_BOX_BACK = 28;
constexpr int SYS_TEXT_BOX_FRAME = 29;
constexpr int SYS_FONT_TEXT_BOX = 30;
constexpr int SYS_MODE_FULLSCREEN = 31;
constexpr int SYS_OPTIONS_ENTRIES = 32;
constexpr int SYS_MODE_WINDOWED = 33;
constexpr int SYS_OPTIONS_HEADING = 34;
constexpr int SYS_LIST_FRAME = 35;
constexpr int SYS_LIST_FRAME_SELECTED = 36;
constexpr int SYS_MENU_ENTRIES = 37;
constexpr int SYS_MENU_ENTRIES_IN_GAME = 38;
constexpr int SYS_TITLE_ART = 39;
constexpr int SYS_TITLE_LOGOTYPE = 40;
constexpr int SYS_TUTORIAL_ENTRIES = 41;
constexpr int SYS_TUTORIAL_HEADING = 42;
constexpr int SYS_OBJECT_COUNT = 43;

// data/d_portraits.dat: text box portraits, masked.
constexpr int PORTRAIT_ARROW_KEYS = 0;
constexpr int PORTRAIT_DOWN_BLOCK = 1;
constexpr int PORTRAIT_STANDING_BLOCK = 2;
constexpr int PORTRAIT_UP_BLOCK = 3;
constexpr int PORTRAIT_CRUMBLING = 4;
constexpr int PORTRAIT_TARN = 5;
constexpr int PORTRAIT_DUCKING = 6;
constexpr int PORTRAIT_TURNING = 7;
constexpr int PORTRAIT_WALKING = 8;
constexpr int PORTRAIT_LOOKING_UP = 9;
constexpr int PORTRAIT_VOICE = 10;
constexpr int PORTRAIT_ALL_RESTRICTION = 11;
constexpr int PORTRAIT_DOWN_RESTRICTION = 12;
constexpr int PORTRAIT_STANDING_RESTRICTION = 13;
constexpr int PORTRAIT_UP_RESTRICTION = 14;
constexpr int PORTRAIT_TELEPORT = 15;
constexpr int PORTRAIT_HORIZONTAL_TUNNEL = 16;
constexpr int PORTRAIT_VERTICAL_TUNNEL = 17;
constexpr int PORTRAIT_EXIT = 18;
constexpr int PORTRAIT_NEUTRAL = 19;
constexpr int PORTRAIT_CHEERFUL = 20;
constexpr int PORTRAIT_OBJECT_COUNT = 21;

// data/d_data.dat: the editor's images; *_HOVER is the hover-and-pressed look.
constexpr int ED_BACKDROP = 0;
constexpr int ED_ERASER = 1;
constexpr int ED_ERASER_HOVER = 2;
constexpr int ED_MINUS = 3;
constexpr int ED_MINUS_HOVER = 4;
constexpr int ED_LEFT_ARROW = 5;
constexpr int ED_LEFT_ARROW_HOVER = 6;
constexpr int ED_END = 7;
constexpr int ED_END_HOVER = 8;
constexpr int ED_LAYER = 9;
constexpr int ED_LAYER_HOVER = 10;
constexpr int ED_COMPILE = 11;
constexpr int ED_COMPILE_HOVER = 12;
constexpr int ED_LOAD = 13;
constexpr int ED_LOAD_HOVER = 14;
constexpr int ED_NAME = 15;
constexpr int ED_NAME_HOVER = 16;
constexpr int ED_NEXT = 17;
constexpr int ED_NEXT_HOVER = 18;
constexpr int ED_PLUS = 19;
constexpr int ED_PLUS_HOVER = 20;
constexpr int ED_RIGHT_ARROW = 21;
constexpr int ED_RIGHT_ARROW_HOVER = 22;
constexpr int ED_SAVE = 23;
constexpr int ED_SAVE_HOVER = 24;
constexpr int ED_START_MARKER = 25;
constexpr int ED_TELEPORT_MARKER = 26;
constexpr int ED_EXIT_MARKER = 27;
constexpr int ED_OBJECT_COUNT = 28;
