// The credits: while the credits level plays itself, the roll of 97 lines
// scrolls up the right half of the screen, which it blanks. When the roll has
// passed and the movie has ended, Mox vanishes and the credits end.
#pragma once

struct BITMAP;

constexpr int CREDITS_REST_Y = 600;   // the roll's top at rest, below the screen
constexpr int CREDITS_X = 325;
constexpr int CREDITS_LAST_Y = -2200; // the roll's top when it has passed
constexpr int CREDITS_LEFT = 320;     // the blanked right half starts here
constexpr int CREDITS_LINE_COUNT = 97;

struct CreditsLine {
    const char *text;  // "" draws nothing
    int red, green, blue;
};

extern const CreditsLine CREDITS_LINES[CREDITS_LINE_COUNT];

// The credits level in the default set's folder, and its movie.
constexpr const char *CREDITS_MAP = "credits.map";
constexpr const char *CREDITS_MOVIE = "credits.nmv";

struct CreditsRoll {
    int running = 0;  // flag: the roll scrolls and the credits level plays itself
    int ending = 0;   // flag: Mox vanishes; the credits end when he is gone
    int y = CREDITS_REST_Y;  // the roll's top
    int x = CREDITS_X;
};
extern CreditsRoll credits;

// The roll from rest, and the credits level's movie, which drives Mox on the
// map just entered (the credits map).
void start_credits();

// The map the credits play on.
bool is_credits_map(const char *file_name);

// Once per tick of play, last in the tick. Returns true on the tick the
// credits end, with everything back at rest and no game in progress: the
// caller then opens the main menu.
bool credits_step();

// While the credits run: the right half black, then the lines of the roll
// that reach into the screen, in the credits font.
void draw_credits(BITMAP *target);

// The first line of the roll that is not wholly above the screen.
int first_credits_line_drawn(int roll_y, int line_height);

// Credits off and the roll back at rest (y 600, x 325). Every way into a
// map but the credits' own ends them so.
void rest_credits();
