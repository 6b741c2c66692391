// A lesson script is a table of numbered steps, each of one kind. The
// framework (tutorial.cpp) runs the current step once per tick; the tables
// live in lessons_1_2.cpp and lessons_3_4.cpp.
#pragma once

#include <utility>
#include <vector>

// A condition on the keys, Mox or the level, tested when the step runs.
using Check = bool (*)();

struct Message {
    const char *text = nullptr;  // nullptr: no message
    int portrait = -1;           // d_portraits.dat object, -1 for none
};

// A key (or key and stance) the step objects to, and what Mox says then.
struct Reproach {
    Check when;
    Message message;
};

enum class StepKind {
    message,     // when the box is free: the message, then the next step
    wait,        // while the box is free: success, else the first reproach, else advance
    block_wait,  // a wait whose success is a block built or destroyed: Mox is
                 // held still until the block's animation has ended
    movie,       // when the box is free: the movie starts, then the next step
    movie_wait,  // when no movie plays: the message, then the next step
    final_step,  // nothing; the lesson ends at the exit
};

struct LessonStep {
    int number = 0;
    StepKind kind = StepKind::final_step;
    Message message;                  // message and movie-wait steps; a wait's success
    int next = 0;
    bool gives_input = false;         // the message or the success sets input_enabled
    Check success = nullptr;          // tested first
    std::vector<Reproach> reproaches; // tested in order when success fails
    Check advance = nullptr;          // tested last; advances without a message
    const char *movie = nullptr;      // file name in the current levels folder
    bool needs_still_blocks = false;  // the whole step waits for block animations to end
    bool holds_mox_while_falling = false;
};

using LessonScript = std::vector<LessonStep>;

// The script of lesson 1..4.
const LessonScript &lesson_one();
const LessonScript &lesson_two();
const LessonScript &lesson_three();
const LessonScript &lesson_four();

// ---- Building the tables -------------------------------------------------

inline LessonStep say(int number, const char *text, int portrait, int next)
{
    LessonStep s;
    s.number = number;
    s.kind = StepKind::message;
    s.message = {text, portrait};
    s.next = next;
    return s;
}

// A message that also gives Mox his keys back.
inline LessonStep say_and_free(int number, const char *text, int portrait, int next)
{
    LessonStep s = say(number, text, portrait, next);
    s.gives_input = true;
    return s;
}

// Waits for a result the user brings about; success may show a message.
inline LessonStep wait_for(int number, Check success, Message message, int next, std::vector<Reproach> reproaches = {})
{
    LessonStep s;
    s.number = number;
    s.kind = StepKind::wait;
    s.success = success;
    s.message = message;
    s.next = next;
    s.reproaches = std::move(reproaches);
    return s;
}

// Objects to the wrong keys first and advances, silently, once advance holds.
inline LessonStep wait_until(int number, std::vector<Reproach> reproaches, Check advance, int next)
{
    LessonStep s;
    s.number = number;
    s.kind = StepKind::wait;
    s.reproaches = std::move(reproaches);
    s.advance = advance;
    s.next = next;
    return s;
}

// Waits for a cell to reach its code; congratulates once its animation ended.
inline LessonStep wait_for_block(int number, Check cell_done, Message message, int next,
                                 std::vector<Reproach> reproaches)
{
    LessonStep s = wait_for(number, cell_done, message, next, std::move(reproaches));
    s.kind = StepKind::block_wait;
    s.gives_input = true;
    return s;
}

inline LessonStep play(int number, const char *movie, int next)
{
    LessonStep s;
    s.number = number;
    s.kind = StepKind::movie;
    s.movie = movie;
    s.next = next;
    return s;
}

inline LessonStep after_movie(int number, const char *text, int portrait, int next)
{
    LessonStep s = say(number, text, portrait, next);
    s.kind = StepKind::movie_wait;
    return s;
}

inline LessonStep final_step(int number)
{
    LessonStep s;
    s.number = number;
    return s;
}
