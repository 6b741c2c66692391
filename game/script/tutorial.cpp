/*
 * Runs a lesson as a list of numbered steps, with tutorial_lesson and tutorial_step marking the
 * place. run_tutorial_script looks up the current step and handles that one per call: a message is
 * shown, a movie started, or a wait tested until its condition holds. go_on then speaks and moves
 * to the next number. Steps hold off while the text box is open, because say would drop their
 * message.
 */
#include "game/script/tutorial.h"

#include <cstdio>
#include <string>

#include "game/core/game_state.h"
#include "game/core/map_entry.h"
#include "game/player/player.h"
#include "game/script/lesson_steps.h"
#include "game/script/movie.h"
#include "game/script/text_box.h"
#include "level/block_animation.h"
#include "level/current_set.h"
#include "level/text_reader.h"

namespace {

// The falling step has taken Mox's keys away and owes them back.
bool holding_mox = false;

const LessonScript *script_of(int lesson)
{
    switch (lesson) {
    case 1: return &lesson_one();
    case 2: return &lesson_two();
    case 3: return &lesson_three();
    case 4: return &lesson_four();
    default: return nullptr;
    }
}

const LessonStep *current_step()
{
    const LessonScript *script = script_of(tutorial_lesson);
    if (!script) return nullptr;
    for (const LessonStep &s : *script)
        if (s.number == tutorial_step) return &s;
    return nullptr;
}

void show(const Message &m)
{
    if (m.text) text_box.say(m.text, 0, 0, 0, m.portrait);
}

void go_on(const LessonStep &s)
{
    show(s.message);
    if (s.gives_input) player.input_enabled = -1;
    tutorial_step = s.next;
}

void run_wait(const LessonStep &s)
{
    if (text_box.is_active()) return;
    if (s.needs_still_blocks && !block_animations.empty()) return;
    if (s.holds_mox_while_falling && player.falling) {
        player.input_enabled = 0;
        holding_mox = true;
    }
    // Tested before the reproaches, since their conditions can overlap: in lesson 3, step 18, up
    // with action must pass and not be scolded for action.
    if (s.success && s.success()) {
        // Mox stands still until the block he built or destroyed is done.
        if (s.kind == StepKind::block_wait && !block_animations.empty()) {
            player.input_enabled = 0;
            return;
        }
        holding_mox = false;
        go_on(s);
        return;
    }
    // A fall that ended anywhere but where the step waits (a map changed by
    // hand) must not leave Mox without keys and without the menu key.
    if (holding_mox && !player.falling) {
        player.input_enabled = -1;
        holding_mox = false;
    }
    // The first condition that holds wins, so the order in the list matters.
    for (const Reproach &r : s.reproaches)
        if (r.when()) {
            show(r.message);
            return;
        }
    if (s.advance && s.advance()) tutorial_step = s.next;
}

void start_movie(const LessonStep &s)
{
    if (text_box.is_active()) return;
    // Built before run_autoscript, which overwrites level_dir with the movie's folder.
    const std::string path = std::string(level_dir) + s.movie;
    tutorial_step = s.next;
    run_autoscript(path.c_str());
}

} // namespace

void reset_lesson_state() { holding_mox = false; }

// Lesson 1 sets both flags, lessons 2 to 4 just the first, and -1 clears both.
void set_tutorial_lesson(int lesson)
{
    tutorial_lesson = lesson;
    player.appear_silently = lesson >= 1 ? -1 : 0;
    player.action_key_off = lesson == 1 ? -1 : 0;
}

void start_lesson(int lesson)
{
    if (lesson < 1 || lesson > LESSON_COUNT) return;
    char map[TEXT_SIZE];
    std::snprintf(map, sizeof map, "lesson%d.map", lesson);
    copy_text(level_dir, sizeof level_dir, TUTORIAL_DIR);
    copy_text(first_map, sizeof first_map, map);
    // Lesson, flags and step are set before enter_map, so the map is entered with them in place.
    set_tutorial_lesson(lesson);
    tutorial_step = 1;
    enter_map(MapEntry::lesson, first_map);
}

void run_tutorial_script()
{
    const LessonStep *s = current_step();
    if (!s) return;
    switch (s->kind) {
    case StepKind::message:
        if (!text_box.is_active()) go_on(*s);
        break;
    case StepKind::wait:
    case StepKind::block_wait: run_wait(*s); break;
    case StepKind::movie: start_movie(*s); break;
    case StepKind::movie_wait:
        if (!movie.movie_playing && !text_box.is_active()) go_on(*s);
        break;
    case StepKind::final_step: break;
    }
}
