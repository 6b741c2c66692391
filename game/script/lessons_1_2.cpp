// Lesson 1 (walking, turning, ducking, looking up, cliffs, the exit) and
// lesson 2 (the Standing, Up and Down Blocks).
#include "game/script/lesson_checks.h"
#include "game/script/lesson_steps.h"

using namespace lesson;

namespace {

// The same -1 that Message has as its default. Only the opening text of lesson one uses it; the
// other texts in both scripts name a portrait.
constexpr int NO_PORTRAIT = -1;

// The answer to a key whose lesson is still to come: left, up and down in step 6, up and down in
// step 12, up in step 16. The table copies it into each Reproach, so one wording serves them all.
const Message AHEAD_OF_YOURSELF = {"Don't get ahead of yourself!|We will learn about that key|shortly!", 19};
// Which answer a key gets depends on the step. Down is ahead of the lesson in steps 6 and 12, is
// the wanted key in step 16, and gets this text in step 20. A step moved within the script needs
// its reproaches chosen again.
const Message ALREADY_LEARNED = {"We already learned about that key!", 19};

// Mox's x once he has walked right to column 5. Walking on is allowed; a
// wrong key held in the one tick he passes 160 must not strand him beyond it.
constexpr int LESSON_1_TARGET_X = 160;
// The advance check of step 6, reached only when none of that step's reproaches applies. With
// right held, x = 159 keeps waiting and 160 or 190 advances; with up held as well, even 190 brings
// the reproach first.
bool walked_right_far_enough() { return player.x >= LESSON_1_TARGET_X; }
// The rules set facing to 1 for left and 0 for right. A left key against his facing turns Mox in
// its first tick, long before the turn delay lets him walk, so a quick tap is enough for step 12.
// If he already faces left when that step runs, it advances without a new key press, provided no
// reproach applies.
bool facing_left() { return player.facing == 1; }

} // namespace

// The steps form one chain, each leading to the number after it, up to final_step. The waits here
// are all wait_until: they have no success check, so a wrong key held together with the right one
// wins. In step 16, up and down together bring the reproach for up; down alone advances. Steps 16
// and 20 test the key itself, not Mox's stance. Each play is followed by an after_movie, because a
// plain say waits only for a free box and not for the movie's end.
const LessonScript &lesson_one()
{
    // Built once, on the first call, so it does not depend on the order in which globals of other
    // files are set up. The checks are stored as function pointers: they read the keys and Mox
    // when a step runs, not when the table is built.
    static const LessonScript script = {
        say(1, "Welcome to the Mox's Somnara|Tutorial!|Hit space (default)|or enter to continue.", NO_PORTRAIT, 2),
        say(2, "Hi! I'm Mox. |I'm going to guide you through|the basics in this tutorial.|Shall we begin?", 19, 3),
        say(3, "First, let's learn about movement.|It's pretty simple.", 20, 4),
        say(4, "Use the arrow keys (default)|to move around.|Let's move to the right!", 0, 5),
        say(5, "To move to the right, simply|press and hold the right arrow|key (default).|Try it out!", 8, 6),
        wait_until(6, {{up, AHEAD_OF_YOURSELF}, {down, AHEAD_OF_YOURSELF}, {left, AHEAD_OF_YOURSELF}},
                   walked_right_far_enough, 7),
        say(7, "Good job! You're learning quick!", 20, 8),
        say(8, "Alright, so now let's move|to the left. It's just as|easy as moving to the right!", 19, 9),
        say(9, "To move to the left, hit the left|key (default). You will notice,|however, that there will|be a delay between", 7, 10),
        say(10, "when you press the button and I|start moving. This is to allow|you to turn me around with|a quick press of the key.", 7, 11),
        say(11, "That way I won't just go walking|over ledges and things!|Try and turn me around!", 19, 12),
        wait_until(12, {{right, {"No, no, to the left!", 19}}, {up, AHEAD_OF_YOURSELF}, {down, AHEAD_OF_YOURSELF}},
                   facing_left, 13),
        say(13, "Great! There are a few more basic|movements, so let's get going!|Next is ducking.", 20, 14),
        say(14, "Ducking is very simple. Just hit|the down arrow key (default) and |I will duck as long as you |hold the key.", 6, 15),
        say(15, "Give it a try.", 19, 16),
        wait_until(16, {{up, AHEAD_OF_YOURSELF}, {left, ALREADY_LEARNED}, {right, ALREADY_LEARNED}}, down, 17),
        say(17, "Perfect! You're doing great!", 20, 18),
        say(18, "Now I'll teach you about looking|up. It's just as simple as|ducking.", 19, 19),
        say(19, "To look up press the up arrow|key (default). I will look|up as long as you hold the|key down.", 9, 20),
        wait_until(20, {{left, ALREADY_LEARNED}, {right, ALREADY_LEARNED}, {down, ALREADY_LEARNED}}, up, 21),
        say(21, "Great job! Now let's learn about|cliffs.", 20, 22),
        play(22, "lesson_1_1.nmv", 23),
        after_movie(23, "Here is a cliff. Make sure to|watch out for these. If I walk|over the ledge then I will|fall down until I hit the ground.", 19, 24),
        play(24, "lesson_1_2.nmv", 25),
        after_movie(25, "Just like that!", 20, 26),
        say(26, "Be careful, because sometimes|I can't get back up!", 19, 27),
        say(27, "Now,^^^^^^^^^^^^^^^^^^^ one last thing before|we can complete this|tutorial.", 20, 28),
        say(28, "See that red teleport door to|the right? That is a level exit.|Step through it in order to proceed|to the next level!", 18, 29),
        say_and_free(29, "That's pretty much it for lesson 1!|Step through the exit when you|are ready. You will be taken back|to the title screen.", 20, 30),
        final_step(30),
    };
    // The reference stays good after the return because the table is static. Step n sits at index
    // n - 1, so a step inserted in the middle shifts the numbers and next values of those behind
    // it.
    return script;
}

// The waits here are wait_for_block steps, whose success is a cell's code, tested before the
// reproaches: once the cell holds it, a wrong key no longer matters. The cells belong to this
// lesson's map and must change with it: (7, 6) for the Standing Block, (6, 6) for the Up Block and
// (10, 7) for the Down Block, one row lower because it fills the ground. CELL_EMPTY means
// "destroyed" in steps 11 and 22 only because steps 6 and 15 have first seen a block in the same
// cell.
const LessonScript &lesson_two()
{
    // Reproaches are tried in the order listed, so left and up held together in step 6 bring the
    // text for left. Steps 15 and 27 object to the action key only in the wrong stance: in step
    // 27, action while standing is reproached, action while ducking is not. Step 26 sets
    // gives_input with its message, whereas the flag on step 27 acts only on its success.
    static const LessonScript script = {
        say(1, "In this tutorial we are going|to learn how to build blocks.|Building blocks is usually neccessary|in order to get me", 19, 2),
        say(2, "to the level's exit. Knowing how|to properly build blocks will be|an integral part of your|strategy for passing levels.", 19, 3),
        say(3, "First, I will teach you how|to create the simplest type|of block.", 20, 4),
        say(4, "I like to call it the|\"Standing Block\", since the only|way to make it is if you're|just standing and doing", 2, 5),
        say(5, "nothing else. To make a Standing|Block, just hit space (default) while|standing still on the level.|Give it a try!", 2, 6),
        wait_for_block(6, cell_holds<7, 6, CELL_STANDING_BLOCK>,
                       {"Great! You just built your first|block! Now we're getting somewhere.|There's no limit to how many of|these you can make.", 19}, 7,
                       {{left, {"No. Don't turn around!|Just build a block right in|front of you.", 19}},
                        {up, {"In order to build a Standing|Block you cannot be looking|up.", 19}},
                        {right, {"No. Don't walk around!|Just build a block right in|front of you.", 19}},
                        {down, {"In order to build a Standing|Block you cannot be ducking.", 19}}}),
        say(7, "As long as there is an open space|in front of you; you'll be able to|build one of these blocks.", 20, 8),
        say(8, "I bet you're wondering if we|can get rid of this block we|just made.^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^ Well, the answer is yes.|It's very simple, actually.", 19, 9),
        say(9, "To destroy a Standing Block, simply|stand in front of it and hit space|(default), while just standing. This|will destroy the block.", 19, 10),
        say(10, "Go ahead, destroy the block we|just created!", 20, 11),
        wait_for_block(11, cell_holds<7, 6, CELL_EMPTY>,
                       {"Great job. Now you know how to|create and destroy standing blocks!|There are two more types of blocks|that I can create.", 19}, 12,
                       {{left, {"No. Don't turn around!|Just destroy the block right in|front of you.", 19}},
                        {up, {"In order to destroy a Standing|Block you cannot be looking|up.", 19}},
                        {down, {"In order to destroy a Standing|Block you cannot be ducking.", 19}}}),
        say(12, "The next block we will learn how|to create is called the \"Up Block.\"|This block will allow me to boost|up a level and reach places", 3, 13),
        say(13, "that I couldn't before! To build an|Up Block, simply hit space (default)|while looking up.", 3, 14),
        say(14, "Why don't you give it a try?", 20, 15),
        wait_for_block(15, cell_holds<6, 6, CELL_UP_BLOCK>,
                       {"Perfect! Do you see now how|I am a level higher than|before? The Up Block will provide|a tremendous amount of help.", 20}, 16,
                       {{right, {"No. Don't walk around!|Just create an Up Block right|here.", 19}},
                        {left, {"No. Don't walk around!|Just create an Up Block right|here.", 19}},
                        {action_not_looking_up, {"In order to create an Up Block|you must be looking|up.", 19}},
                        {down, {"In order to create an Up Block|you cannot be ducking.", 19}}}),
        say(16, "There's something you should|know, however. If I am standing on|a block that I created, I can't|create any more blocks!", 20, 17),
        say(17, "I can only build blocks when|I am standing on surfaces that I|can draw Dream Power from.|Since blocks I create are", 20, 18),
        say(18, "created from Dream Power, I|cannot build a block while on|top of a built block.", 20, 19),
        say(19, "Well, now that you're informed|let's break this Up Block|I am on top of. To break|it, simply press space (default)", 19, 20),
        say(20, "while looking up. This is the only|way to destroy an Up Block:|being on top of it while looking|up.", 19, 21),
        say(21, "Go ahead, break the block.", 20, 22),
        wait_for_block(22, cell_holds<6, 6, CELL_EMPTY>, {"Perfect! Onto the last type of block|I can create.", 20}, 23,
                       {{right, {"No. Don't walk around!|Just destroy the Up Block I'm|on.", 19}},
                        {left, {"No. Don't walk around!|Just destroy the Up Block I'm|on.", 19}},
                        {down, {"In order to destroy an Up Block|you cannot be ducking.", 19}}}),
        play(23, "lesson_2_1.nmv", 24),
        after_movie(24, "The last block type is called|the \"Down Block.\" The Down Block|will allow me to fill in gaps in|the ground; like this one!", 1, 25),
        say(25, "To create a Down block face|the direction you want it to|be created in and hit space (default)|while ducking.", 1, 26),
        say_and_free(26, "Why don't you try to make|a Down Block in that gap in|the ground?", 19, 27),
        wait_for_block(27, cell_holds<10, 7, CELL_DOWN_BLOCK>, {"Presto!!", 20}, 28,
                       {{right, {"No. Don't walk around!|Just create a Down Block right|here.", 19}},
                        {left, {"No. Don't walk around!|Just create a Down Block right|here.", 19}},
                        {action_not_ducking, {"In order to create a Down Block|you must be ducking.", 19}}}),
        say(28, "To break this block, simply|duck and face it, then|hit space (default).", 20, 29),
        say(29, "Now you know how to build|all types of blocks! Using these|new techniques you will be able|to maneuver me around levels", 19, 30),
        say(30, "with ease. Try out your|new skills to direct me to|the level exit!", 19, 31),
        say(31, "Oh^^^^^^^^^^^^^^, by the way!|If you just so happen to fall|down to the bottom of a level,|the level will restart, and you", 20, 32),
        say(32, "will be forced to try again.", 20, 33),
        say(33, "See you in the next|tutorial!", 19, 34),
        final_step(34),
    };
    // As in lesson one, the last step has no message, check or next step of its own; Mox still has
    // to walk to the exit.
    return script;
}
