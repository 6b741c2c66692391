/*
 * Tells the opening story by walking a table of steps, each a text to speak or a fade to run.
 * update() works through the table once per tick and holds a step back while the text box is busy;
 * advance_frame() types and scrolls; draw() builds the picture from the step number and the fade
 * value. intro_scene() borrows the shared level's background and the shared text box for the
 * scene, then puts the background back and resets the box.
 */
#include "game/story/intro.h"

#include <allegro.h>

#include "game/core/game_state.h"
#include "game/core/level_view.h"
#include "game/core/modal.h"
#include "game/script/text_box.h"
#include "game/story/story_tune.h"
#include "level/data_index.h"
#include "level/datafiles.h"
#include "level/fatal.h"
#include "level/level.h"

namespace {

constexpr int NO_BACKGROUND = -1;
constexpr int STAR_FIELD = 0;
constexpr int SCROLLING_PICTURE = 1;  // d_backgrounds.dat object
// Must differ from NO_BACKGROUND, since -1 is itself a value a step can set.
constexpr int KEEP = -2;              // a fade that leaves the background as it is

// What each step from 1 to 17 does: shows a text, or fades at a speed and
// then sets the background. Step 1 acts at once; the others wait until the
// text box is empty.
struct IntroStep {
    const char *text;
    int fade_speed;
    int background_after;
};

// The row number is the step number. Adding or removing a row therefore also shifts the fade steps
// named below, the tests for step 4 in advance_frame() and draw(), the picks in INTRO_TEXTS and
// INTRO_LAST_STEP.
const IntroStep STEPS[INTRO_LAST_STEP] = {
    {nullptr, 0, KEEP},  // 0: the star field, counted on its own
    {"There exists a world^^^^^.^^^^^.^^^^^.", 0, KEEP},
    {"A world where reality can be|completely altered^^^^^.^^^^^.^^^^^.", 0, KEEP},
    {"A world in which its visitors|can completely shape their|surroundings^^^^^.^^^^^.^^^^^.", 0, KEEP},
    {nullptr, 4, SCROLLING_PICTURE},
    {"This world is the world of Dreams,|called a \"Somnara.\"", 0, KEEP},
    {"Each living being can create their|very own Somnara.", 0, KEEP},
    {nullptr, 2, NO_BACKGROUND},
    {"This little creature, however has|quite a magnificent somnara.|In this somnara there are strict|rules and "
     "limitations. Unlike other",
     0, KEEP},
    {"Dreamers, this little one creates|an intricate world where everything|is held together by what is|known as "
     "Dream Power.",
     0, KEEP},
    {nullptr, 2, KEEP},
    {"This little creature is Mox.", 0, KEEP},
    {"And this is Mox's world.^^^^^.^^^^^.^^^^^^.|Mox's^^^^^ Somnara.", 0, KEEP},
    {nullptr, 2, KEEP},
    {"Mox has trapped himself in his|own Somnara, and won't be|able to wake up unless|he finds a way out!", 0, KEEP},
    {"What dreamt worlds will await him?", 0, KEEP},
    {"This begins Mox's journey....", 0, KEEP},
    {nullptr, 2, KEEP},
};

// The steps at which each story picture fades in over what is shown.
constexpr int WORLD_FADE = 7, MOX_FADE = 10, TRAPPED_FADE = 13, WHITE_FADE = 17;

BITMAP *system_picture(int object) { return data_bitmap(system_data, object); }

// A picture laid over the target at alpha (0..255).
void draw_faded(BITMAP *target, BITMAP *picture, int alpha)
{
    if (!picture) return;
    set_trans_blender(255, 255, 255, alpha);
    draw_trans_sprite(target, picture, 0, 0);
}

void draw_opaque(BITMAP *target, BITMAP *picture)
{
    if (picture) blit(picture, target, 0, 0, 0, 0, picture->w, picture->h);
}

// A story picture: at the fade's alpha during its fade step, then opaque
// until the step whose fade lays the next picture over it.
void draw_story_picture(BITMAP *target, int step, int fade_step, int covered_after, int fade, int object)
{
    if (step == fade_step)
        draw_faded(target, system_picture(object), fade);
    else if (step > fade_step && step <= covered_after)
        draw_opaque(target, system_picture(object));
}

} // namespace

// Steps 4, 7, 10, 13 and 17 are fades without a text, so they are left out.
const char *const INTRO_TEXTS[] = {
    STEPS[1].text, STEPS[2].text,  STEPS[3].text,  STEPS[5].text,  STEPS[6].text,  STEPS[8].text,
    STEPS[9].text, STEPS[11].text, STEPS[12].text, STEPS[14].text, STEPS[15].text, STEPS[16].text,
};
const int INTRO_TEXT_COUNT = sizeof INTRO_TEXTS / sizeof INTRO_TEXTS[0];

bool IntroScene::update()
{
    if (key[KEY_ESC]) {
        esc_latch = -1;
        done = true;
        return true;
    }
    if (step == 0) {
        if (++counter >= INTRO_STAR_TICKS) step = 1;
    } else if (step >= INTRO_LAST_STEP) {
        done = true;
    } else if (step == 1 || !text_box.is_active()) {
        const IntroStep &s = STEPS[step];
        if (s.text) {
            text_box.say(s.text, 0, 0, 0, -1);
            step++;
        } else {
            // Speed 4 takes 64 ticks (4 * 64 = 256), speed 2 takes 128. fade goes back to 0 at the
            // end because the next fade step counts up from what is left here.
            fade += s.fade_speed;
            if (fade >= 255) {
                // After step 4 the scrolling picture takes over as the real background; after step
                // 7 there is none, as the dream-world picture is drawn opaque instead.
                if (s.background_after != KEEP) level.background = s.background_after;
                fade = 0;
                step++;
            }
        }
    }
    text_box.update();
    update_level_background(level);
    return done;
}

void IntroScene::advance_frame()
{
    text_box.type_character();
    if (step == 4) level.scroll_offset += 1;
}

void IntroScene::draw(BITMAP *target) const
{
    if (done) return;
    clear_bitmap(target);
    if (level.background >= 0) draw_level_background(target, level);
    if (step == 4 && buffer) {
        // A copy, so the real level keeps the star field as the layer underneath while the picture
        // is drawn with the same scroll offset.
        Level picture = level;
        picture.background = SCROLLING_PICTURE;
        draw_level_background(buffer, picture);
        draw_faded(target, buffer, fade);
    }
    // Drawn from the bottom up. At step 10 the dream world is still opaque while the Mox picture
    // fades in over it; from step 11 it is covered and no longer drawn.
    draw_story_picture(target, step, WORLD_FADE, MOX_FADE, fade, SYS_STORY_DREAM_WORLD);
    draw_story_picture(target, step, MOX_FADE, TRAPPED_FADE, fade, SYS_STORY_MOX);
    draw_story_picture(target, step, TRAPPED_FADE, INTRO_LAST_STEP, fade, SYS_STORY_TRAPPED);
    BITMAP *last = system_picture(SYS_STORY_TRAPPED);
    if (step >= WHITE_FADE && last) {
        // The light is white: fade 0 leaves the picture as it is, and higher values push it
        // towards white.
        set_trans_blender(255, 255, 255, 255);
        draw_lit_sprite(target, last, 0, 0, fade);
    }
    text_box.draw(target);
}

void intro_scene()
{
    IntroScene intro;
    const int background = level.background;
    intro.buffer = create_bitmap(640, 480);
    if (!intro.buffer) fatal_error("Could not create intro buffer2");
    clear_bitmap(intro.buffer);
    level.background = STAR_FIELD;
    play_story_tune();

    ModalScreen scene{[&] { return intro.update(); }, [&](BITMAP *target) { intro.draw(target); }};
    scene.frame_step = [&] { intro.advance_frame(); };
    run_modal(scene);

    text_box.reset();
    stop_midi();
    // Only after run_modal has returned, since draw() uses the buffer.
    destroy_bitmap(intro.buffer);
    level.background = background;
}
