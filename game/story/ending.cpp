/*
 * Steps through a script of text-box lines with one picture that fades in between the ninth and
 * tenth line and out after the last. update() alone moves step and fade, and draw() chooses what
 * to show from them. ending_scene() gives both to the modal loop and clears the shared text box
 * afterwards.
 */
#include "game/story/ending.h"

#include <allegro.h>

#include "game/core/game_state.h"
#include "game/core/modal.h"
#include "game/script/text_box.h"
#include "game/story/story_tune.h"
#include "level/data_index.h"
#include "level/datafiles.h"

namespace {

constexpr int NONE = -1;
constexpr int FADE_IN_STEP = 9, FADE_OUT_STEP = 13;
constexpr int FADE_SPEED = 2;

// Steps 0..8 show lines 0..8, steps 10..12 lines 9..11.
int line_of_step(int step) { return step < FADE_IN_STEP ? step : step - 1; }

} // namespace

const EndingLine ENDING_LINES[] = {
    {"^^^^Mox.", PORTRAIT_VOICE},
    {"Mox!^^!", PORTRAIT_VOICE},
    {"^^^^M^^^mm^^^^m^^^^p^^^h^^^.^^^.^^^.^^^.", NONE},
    {"^^^^Mox^^^^.^^^^.^^^^.^^^^ M^^oxn?", PORTRAIT_VOICE},
    {"^^^^Ta^^^rx^^^^.^^^^.^^^^.", PORTRAIT_VOICE},
    {"^^^^T^^^arn!", PORTRAIT_VOICE},
    {"Mmph...", NONE},
    {"Tarn,^^^ wake up!!", PORTRAIT_VOICE},
    {"Wh.^^.^^.^^^^  What?^^^^^^^^^^^^^^^^|Was I sleeping?", PORTRAIT_TARN},
    {"Oh^^^^.^^^^.^^^^. Not again!", PORTRAIT_TARN},
    {"I must have fallen|alseep while programming!", PORTRAIT_TARN},
    {"^^^^.^^^^.^^^^.what a weird dream I had.^^^^^^^.^^^^^^^^.", PORTRAIT_TARN},
};
const int ENDING_LINE_COUNT = sizeof ENDING_LINES / sizeof ENDING_LINES[0];

bool EndingScene::update()
{
    if (key[KEY_ESC]) {
        // The press is used: play does not see it as the menu key.
        esc_latch = -1;
        done = true;
    }
    // Step 0 speaks without waiting for the box; later steps wait until it is no longer active.
    // The upper limit keeps step 14, which has no line, out of the table.
    if (step == 0 || (step < ENDING_LAST_STEP && !text_box.is_active())) {
        if (step == FADE_IN_STEP) {
            // At 2 a tick the fade takes 128 ticks: 127 reach only 254, and the next gives 256,
            // cut back to 255. The fade-out starts from that 255.
            fade += FADE_SPEED;
            if (fade >= 255) {
                fade = 255;
                step++;
            }
        } else if (step == FADE_OUT_STEP) {
            fade -= FADE_SPEED;
            if (fade <= 0) {
                fade = 0;
                step++;
            }
        } else {
            const EndingLine &line = ENDING_LINES[line_of_step(step)];
            text_box.say(line.text, 0, 0, 0, line.portrait);
            step++;
        }
    } else if (step >= ENDING_LAST_STEP) {
        done = true;
    }
    text_box.update();
    return done;
}

void EndingScene::draw(BITMAP *target) const
{
    clear_bitmap(target);
    BITMAP *picture = data_bitmap(system_data, SYS_ENDING_PICTURE);
    if (picture) {
        // Before step 9 and at step 14 neither branch applies, so the screen stays black behind
        // the text box.
        if (step == FADE_IN_STEP || step == FADE_OUT_STEP) {
            set_trans_blender(255, 255, 255, fade);
            draw_trans_sprite(target, picture, 0, 0);
        } else if (step > FADE_IN_STEP && step < FADE_OUT_STEP) {
            blit(picture, target, 0, 0, 0, 0, picture->w, picture->h);
        }
    }
    text_box.draw(target);
}

void ending_scene()
{
    play_story_tune();
    EndingScene ending;
    // The lambdas hold ending by reference, so it must outlive run_modal.
    ModalScreen scene{[&] { return ending.update(); }, [&](BITMAP *target) { ending.draw(target); }};
    scene.frame_step = [] { text_box.type_character(); };
    run_modal(scene);
    // ESC can leave a line half typed, and the box is shared, so it must not stay active.
    text_box.reset();
}
