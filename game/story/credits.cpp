/*
 * Scrolls a fixed table of lines over a level that a recorded movie plays. start_credits puts the
 * shared roll state at rest and starts the movie, credits_step then moves that state once per
 * tick, and draw_credits paints from it without changing it. The end comes in stages: the roll has
 * passed, the movie is over, the player has vanished, and only then is the state reset.
 */
#include "game/story/credits.h"

#include <allegro.h>
#include <cstdio>
#include <cstring>

#include "game/core/game_state.h"
#include "game/player/player.h"
#include "game/script/movie.h"
#include "level/current_set.h"
#include "level/data_index.h"
#include "level/datafiles.h"

CreditsRoll credits;

namespace {

constexpr CreditsLine heading(const char *text) { return {text, 0, 255, 255}; }
constexpr CreditsLine plain(const char *text) { return {text, 255, 255, 255}; }
// Draws nothing but keeps its place: lines are spaced by index, so each one leaves a gap of one
// line height.
constexpr CreditsLine EMPTY = {"", 255, 255, 255};

} // namespace

// At most 26 characters a line: the width of the right half in the credits
// font.
const CreditsLine CREDITS_LINES[CREDITS_LINE_COUNT] = {
    {"    Thank you for playing", 0, 100, 200},
    {"      Mox's Somnara!", 0, 100, 200},
    EMPTY,
    plain("       presented by"),
    {"         Quillory", 199, 150, 232},
    EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY,  // 5..13
    heading("Producer:"),
    plain("  The Mox's Somnara team"),
    EMPTY, EMPTY,
    heading("Programming:"),
    plain("  The Mox's Somnara team"),
    EMPTY, EMPTY,
    heading("Art:"),
    plain("  The Mox's Somnara team"),
    plain("  (drawn in Python+Pillow)"),
    EMPTY, EMPTY,
    heading("Mox Art:"),
    plain("  The Mox's Somnara team"),
    EMPTY, EMPTY,
    heading("Original Music:"),
    plain("  The Mox's Somnara team"),
    EMPTY,
    heading("Special Thanks"),
    plain("(in no particular order)"),
    EMPTY,
    plain("Allegro 4"),  // 37..41
    plain("GCC and CMake"),
    plain("Python and Pillow"),
    plain("ImageMagick"),
    plain("DejaVu fonts and freepats"),
    EMPTY, EMPTY,
    plain("My family for all of"),  // 44..48
    plain("their support and"),
    plain("and encouragement during"),
    plain("the development of this"),
    plain("project."),
    EMPTY, EMPTY,
    plain("All of the members of"),  // 51..55
    plain("the Allegro community"),
    plain("who contributed comments,"),
    plain("suggestions, and any other"),
    plain("feedback on the game!"),
    EMPTY, EMPTY,
    plain("All of you who took the"),  // 58..62
    plain("time to send me an email"),
    plain("about the game!"),
    plain("Your emails served as a"),
    plain("great motivation engine!"),
    EMPTY, EMPTY,
    plain("The beta testers!"),  // 65
    plain("  GoogleTest"),  // 66..69
    plain("  Google Benchmark"),
    plain("  libFuzzer"),
    plain("  Xvfb and xdotool"),
    EMPTY,
    plain("Anyone else who made any"),  // 71..74
    plain("contribution whatsoever"),
    plain("to the development of this"),
    plain("project!"),
    EMPTY,
    plain("Thank you for your help!"),  // 76
    EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY,  // 77..84
    EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY,  // 85..92
    plain("Thank you for playing!"),  // 93
    EMPTY, EMPTY, EMPTY,
};

void rest_credits() { credits = CreditsRoll(); }

void start_credits()
{
    rest_credits();
    credits.running = -1;
    char path[TEXT_SIZE * 2];
    std::snprintf(path, sizeof path, "%s%s", DEFAULT_LEVEL_DIR, CREDITS_MOVIE);
    run_autoscript(path);
}

bool is_credits_map(const char *file_name) { return std::strcmp(file_name, CREDITS_MAP) == 0; }

bool credits_step()
{
    // Tested before the rest: once the vanish is over, the branch further down would find no fade
    // running and start it again.
    if (credits.ending && !player.is_fading()) {
        game_in_progress = 0;
        rest_credits();
        return true;
    }
    if (!credits.running) return false;
    // From 600 down to -2200 at one pixel a tick takes 2800 ticks. All 97 lines are above the
    // screen by then if a line is at most 22 pixels high (97 * 22 = 2134); a taller credits font
    // needs a lower CREDITS_LAST_Y.
    if (credits.y > CREDITS_LAST_Y) {
        credits.y -= 1;
    } else if (!movie.movie_playing) {
        // Reached again on the ticks while the vanish runs, so a fade under way must not be
        // restarted.
        if (!player.is_fading()) player.start_vanish();
        credits.ending = -1;
    }
    return false;
}

int first_credits_line_drawn(int roll_y, int line_height)
{
    int i = 0;
    while (i < CREDITS_LINE_COUNT && roll_y + i * line_height <= -line_height) i++;
    return i;
}

void draw_credits(BITMAP *target)
{
    if (!credits.running) return;
    rectfill(target, CREDITS_LEFT, 0, target->w, target->h, makecol(0, 0, 0));
    FONT *f = data_font(system_data, SYS_FONT_CREDITS);
    if (!f) f = font;
    const int h = text_height(f);
    for (int i = first_credits_line_drawn(credits.y, h); i < CREDITS_LINE_COUNT; i++) {
        const CreditsLine &line = CREDITS_LINES[i];
        if (!line.text[0]) continue;
        textprintf_ex(target, f, credits.x, credits.y + i * h, makecol(line.red, line.green, line.blue), -1, "%s",
                      line.text);
    }
}
