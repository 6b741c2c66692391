// Lesson 3 (the four Restriction Blocks) and lesson 4 (tunnels, Crumbling
// Blocks, teleports).
#include "game/script/lesson_checks.h"
#include "game/script/lesson_steps.h"

using namespace lesson;

namespace {

// A message without text: show() in tutorial.cpp opens no box for it, so the step that carries it
// ends silently and the script moves on to the next number.
const Message NONE = {};

// Success test of lesson 3, step 23. It reads the level rather than the keys, because two blocks
// take two presses: whichever is built first, the test stays false until the other cell is filled
// too. A block at 3,4 with 3,5 still CELL_EMPTY keeps the step waiting. What fills a cell does not
// matter, just that it is no longer empty.
bool both_blocks_built()
{
    // Both cells lie in the column next to 2,4, the cell step 10 waits for: 3,4 is in that row,
    // for the Standing Block, and 3,5 is one row lower, for the Down Block. The numbers are fixed,
    // so they must change together with the place where Mox stands at this point of the lesson.
    return level.solid_at(3, 5) != CELL_EMPTY && level.solid_at(3, 4) != CELL_EMPTY && blocks_still();
}

// Condition of the reproach in lesson 4, step 19. Cell 6,8 is one row above 6,9, where step 11
// left Mox, so he has already climbed when this holds. An Up Block tried from another cell on the
// way is let pass.
bool second_up_block_on_the_first() { return mox_at<6, 8>() && action_looking_up(); }

// Step 10 of lesson 3 leaves Mox free to try his keys on the first block, then takes them away for
// the length of the fall. run_wait does that on a call that finds player.falling set, and go_on
// gives the keys back once he is at 2,4.
LessonStep fall_to_the_up_restriction()
{
    // The arguments are the step's number, the test that ends it, its message and the number to go
    // on to. The praise for this step is the text of step 11, which the next call of
    // run_tutorial_script shows.
    LessonStep s = wait_for(10, mox_at<2, 4>, NONE, 11);
    s.holds_mox_while_falling = true;
    // Needed beside the flag above: on success run_wait clears holding_mox before it calls go_on,
    // so its own return of the keys, meant for a fall that ended elsewhere, no longer applies.
    // Without this line input_enabled would still be 0 when step 11 begins.
    s.gives_input = true;
    return s;
}

// Step 19 of lesson 4 ends when Mox reaches 13,8 on top of the tunnel, whether or not he built
// anything on the way there.
LessonStep walk_the_tunnel_top()
{
    // The carets use up one drawn frame each, which holds back the question after "Great!". Left
    // and right have no reproach here, unlike in step 18, since walking is what the step asks for.
    // A reproach does not change tutorial_step, so the wait resumes when its box closes.
    LessonStep s = wait_for(19, mox_at<13, 8>,
                            {"Great!^^^^^^^^^^^^^^^^^^^^^^ Did you notice?|You can build blocks while on top|of a tunnel!", 19},
                            20, {{second_up_block_on_the_first, {"Walk to the end of this|tunnel first...", 19}}});
    // Step 18 passes on the key press itself, so this step can begin while that block is still
    // being animated. Until block_animations is empty run_wait tests neither success nor reproach,
    // and the press that built the first block is not mistaken for a second one.
    s.needs_still_blocks = true;
    return s;
}

} // namespace

// Steps 1 to 9 talk about the first block, step 10 waits out the fall, and step 16 plays a movie.
// The movie reloads the map it names and sets Mox and the solid cells from its own start state, so
// the later steps rely on where it leaves him. After it, steps 18, 23, 29 and 34 wait for a block
// or an attempt at one, and steps 26 and 31 wait for Mox to reach a cell.
const LessonScript &lesson_three()
{
    // Built on the first call and kept, so the step pointers current_step returns stay valid.
    // Steps are found by number, not by position, and the first match wins, so a number must not
    // be used twice. In say the number after the text is the portrait and the last one is the next
    // step. Some sentences run on into the following step, as from 3 to 4, so such steps must stay
    // in sequence.
    static const LessonScript script = {
        say(1, "I bet you've been thinking you'll|always be able to build blocks|almost anywhere, right?", 19, 2),
        say(2, "Well, that's wrong, and this|tutorial is going to explain why.|Now we are going to learn about|restrictions.", 20, 3),
        say(3, "In my dreamworld there are such|things as blocks that restrict|my ability to create blocks.|These blocks are known as", 19, 4),
        say(4, "Restriction Blocks. Restriction Blocks|make getting to the level|exit quite difficult at times.|You will need to learn", 19, 5),
        say(5, "to work around them in|order to effectively reach|the level exit. Let's learn about|the types of Restriction Blocks.", 19, 6),
        say(6, "All Restriction Blocks are colored red.|The first type of Restriction Block|is the \"All Restriction Block\".", 11, 7),
        say(7, "The All Restriction Block simply|disables my ability to build any|kind of block while standing on|top of it!", 11, 8),
        say(8, "Go ahead, try and build a block!|You won't be able to since you're|standing on top of this|All Restriction Block.", 20, 9),
        say(9, "Once you're done fall through|that hole to the left!", 20, 10),
        fall_to_the_up_restriction(),
        say(11, "Great. Did you see how that|Restriction Block disabled me from|being able to build any kind of|block?", 19, 12),
        say(12, "The All Restriction Block is the|most powerful type of Restriction |Block. The other 3 do not hold as|much power over my abilities.", 20, 13),
        say(13, "The next type of Restriction Block is|the \"Up Restriction Block.\"", 14, 14),
        say(14, "The Up Restriction Block restricts|ONLY my ability to create an Up|block while standing on top of it.|I can build blocks in any", 14, 15),
        say(15, "other direction, though.", 14, 16),
        play(16, "lesson_3_1.nmv", 17),
        after_movie(17, "Go ahead, try and build an Up Block|right now.", 19, 18),
        wait_for(18, up_and_action, {".....", 19}, 19,
                 {{action, {"No, create an Up Block,|not a Standing Block!", 19}},
                  {left, {"No. Don't turn around!|Just try to build an|Up Block.", 19}},
                  {down, {"In order to build an Up|Block you cannot be ducking.", 19}},
                  {right, {"No. Don't walk around!|Just try to build an|Up Block.", 19}}}),
        say(19, "See? I could not build|an Up Block while standing|on top of this type of Restriction|Block. You can, however, build", 20, 20),
        say(20, "any other type of block|while standing on the Up Restriction|Block. Since the Up Restriction Block|only restricts building up,", 20, 21),
        say(21, "building in any other direction is|valid.", 20, 22),
        say(22, "Go ahead, try building both a|Standing Block and a Down Block|while standing on top of this Up|Restriction Block.", 19, 23),
        [] {
            // A lambda called on the spot lets this step set a field after wait_for has returned
            // it, without a named function. Action, up and down have no reproach here, because
            // building the two blocks needs action, and down for one of them.
            LessonStep s = wait_for(23, both_blocks_built,
                                    {"Great Job!^^^^^^^^^^^^^ See how you can|build blocks in all directions|except up?", 20}, 24,
                                    {{left, {"No. Don't turn around!|Just try to build the blocks.", 19}},
                                     {right, {"No. Don't walk around!|Just try to build the blocks.", 19}}});
            // Makes go_on switch Mox's keys on as the praise appears, whatever state the wait left
            // them in.
            s.gives_input = true;
            return s;
        }(),
        say(24, "Now, all of the other Restriction|Blocks work in just the same way.|You can build in any direction|except the one which it restricts.", 19, 25),
        say(25, "Navigate your way to the next|Restriction Block.", 20, 26),
        wait_for(26, mox_at<4, 4>, {"Okay! Time to learn about the next|Restriction Block.", 20}, 27),
        say(27, "This is a Down Restriction Block.|This prohibits me from building|a Down Block while standing on|top of it.", 12, 28),
        say(28, "Give it shot! Try building a|Down Block while standing on top|of this Down Restriction Block.", 19, 29),
        wait_for(29, down_and_action,
                 {"See? This block restricts you from|building a Down Block. You can,|however, build an Up or Standing|block while standing on", 20}, 30,
                 {{action, {"No. Build a Down Block,|not a Standing Block.", 19}},
                  {left, {"No. Don't turn around!|Just try to build the|Down Block.", 19}},
                  {right, {"No. Don't walk around!|Just try to build the|Down Block.", 19}},
                  {up, {"No. Build a Down Block,|not an Up Block.", 19}}}),
        say(30, "this Down Restriction Block.|Go ahead and try it if you'd like.|Once you're done head to the|next Restriction Block.", 20, 31),
        wait_for(31, mox_at<6, 7>, {"Great!|This is the last type of restriction|block!", 20}, 32),
        say(32, "This is a Standing Restriction Block.|This prohibits me from building|a Standing Block while standing on|top of it.", 13, 33),
        say(33, "Try building a Standing Block while|I'm on top of this Restriciton Block.", 20, 34),
        wait_for(34, action,
                 {"...I can't do it! This block stops me|from building Standing Blocks while|I'm standing on it!", 20}, 35,
                 {{down, {"No. Build a Standing Block,|not a Down Block.", 19}},
                  {left, {"No. Don't turn around!|Just try to build the|Standing Block.", 19}},
                  {right, {"No. Don't walk around!|Just try to build the|Standing Block.", 19}},
                  {up, {"No. Build a Standing Block,|not an Up Block.", 19}}}),
        say(35, "You can, however, build any|block that this Standing Restriction|Block does not restrict.", 20, 36),
        say(36, "Remember that when standing on a|Restriction Block, destroying Created|Blocks is always possible. Restriction|Blocks do not inhibit my", 20, 37),
        say(37, "abilities to destroy blocks.", 20, 38),
        say(38, "That is all I can teach you|regarding Restriction Blocks. It's|up to you to figure out ways to|get around them in my Somnara.", 19, 39),
        say(39, "Make your way to the level exit,|and I will see you in the next|tutorial!", 19, 40),
        final_step(40),
    };
    return script;
}

// Most waits here test a place, not a key: 6,9 in steps 11 and 22, then 9,9, 16,9 and 17,4.
// start_lesson loads lesson4.map for this script, so moving the tunnel, the Crumbling Block or the
// teleport in that map means checking these cells as well.
const LessonScript &lesson_four()
{
    // A gap in the numbers does no harm, since step 12 names 14 as its next. A next number that no
    // step carries would make current_step return null, and the script would stand still there.
    static const LessonScript script = {
        say(1, "In this tutorial we are going to|learn about special objects in|my somnara which you will come|in contact with!", 19, 2),
        say(2, "There are three of them which|you must familiarize yourself with.", 20, 3),
        say(3, "The first is the \"Tunnel.\"", 19, 4),
        say(4, "Tunnels are quite simple, actually.|They are just that; a tunnel. There|are some rules about building blocks|and tunnels.", 20, 5),
        say(5, "I cannot build a block into any|tunnel. I can, however, walk through, |and on top of tunnels.", 19, 6),
        say(6, "There are two types of tunnels.|The first we will learn about is the|\"Vertical Tunnel.\"", 20, 7),
        say(7, "I can fall through a Vertical|Tunnel, but I can not walk through|them.", 17, 8),
        say(8, "See that vertical tunnel in front|of me? Try walking through it. You'll|quickly notice you can't.", 17, 9),
        say(9, "Although this seems fairly obvious|it IS a rule about tunnels.", 17, 10),
        say(10, "Once you've experimented with trying|to walk through it, find a way|to get inside it and drop to the|next level.", 17, 11),
        wait_for(11, mox_at<6, 9>, NONE, 12),
        // There is no step 13.
        say(12, "Great! That's just about all there|is to know about Vertical Tunnels.", 20, 14),
        say(14, "Now onto the next type of|tunnel: \"Horizontal Tunnels.\"", 19, 15),
        say(15, "Horizontal Tunnels are just like|Vertical Tunnels except, well,|they are horizontal!", 16, 16),
        say(16, "You can walk through them,|and on top of them!", 16, 17),
        say(17, "Let's try walking on top|of one right now. Build an|Up Block and walk to the end|of this tunnel.", 20, 18),
        // No message: Mox builds the Up Block in this very tick.
        wait_for(18, action_looking_up, NONE, 19,
                 {{down, {"No. Build an Up Block,|not a Down Block.", 19}},
                  {left, {"No. Don't walk around!|Just try to get on top of|this tunnel.", 19}},
                  {right, {"No. Don't walk around!|Just try to get on top of|this tunnel.", 19}}}),
        walk_the_tunnel_top(),
        say(20, "Tunnels actually are a surface that|I can draw Dream Power from.|This allows me to build blocks|while standing on top of Tunnels.", 20, 21),
        say(21, "Give it a try if you haven't already|and make your way back to the|tunnel entrance.", 19, 22),
        wait_for(22, mox_at<6, 9>, {"Okay! Good Job!", 19}, 23),
        say(23, "Now go ahead and walk through this|tunnel. Feel free to experiment with|building blocks.", 20, 24),
        say(24, "Once you're done head to the|right end of the tunnel.", 19, 25),
        wait_for(25, mox_at<9, 9>, {"Wait!!", 19}, 26),
        say(26, "Ahead of you is a \"Crumbling Block!\"|If you walk over a Crumbling Block|it will vanish forever!", 4, 27),
        say(27, "You can stand on a Crumbling Block|as long as you'd like, but once|you step off of it, it will|crumble and be no more!", 4, 28),
        say(28, "Always think out your actions when|it comes to crumbling blocks.^^^^^^^^^^^^^^^^^^^|Walk over this one and watch it|crumble!!", 4, 29),
        wait_for(29, mox_at<16, 9>, {"Now, to learn about the last|thing you will encounter in|my Dream World.", 20}, 30),
        say(30, "Teleports!^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^|Teleports will instantly transport|me to another location once|I step inside them.", 15, 31),
        say(31, "A teleport consists of two main|parts: an entrance, and an exit.|Once I step into the entrance|I will instantly be teleported", 15, 32),
        say(32, "to its corresponding exit.", 15, 33),
        say(33, "Do you see the blue sparkles inside|the teleport? This will help you|differentiate between a teleport|entrance or exit.", 15, 34),
        say(34, "The blue sparkles float up in a|teleport entrance, and down in a|teleport exit.", 15, 35),
        say(35, "In some areas, there are more|than just one Teleport.^^^^^^^^^^^^^^^^^^ There is no|real way to tell which teleport|entrance leads to what teleport", 15, 36),
        say(36, "exit.^^^^^^^^^^^^^^^^^^^^^^^^ To find out simply walk|into the enrance.", 15, 37),
        say(37, "One more thing about teleports!", 20, 38),
        say(38, "Once you walk into a teleport|entrance, you cannot get back|through the teleport exit. Teleports|work in only one direction!", 20, 39),
        say(39, "With that said, walk into the|teleport entrance ahead and make|your way to the exit.", 19, 40),
        wait_for(40, mox_at<17, 4>, {"This concludes all of the tutorials.|Once you step through this exit|you will be on your own!", 19}, 41),
        say(41, "I think you will do just fine!|It was fun teaching you about how|my Dream World works.|Come back any time you need help!", 20, 42),
        say(42, "Good luck on your own!", 20, 43),
        final_step(43),
    };
    return script;
}
