// The rules tick on copies, as the solver runs it and as undo and hints will:
// Mox's state and a level copy are all it needs, it plays a movie exactly as
// the game does, it writes none of the game's globals, a copy taken at rest
// plays on as the original, and the turn timing the solver asks of the rules
// is the timing the rules keep.
#include <allegro.h>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "game/core/audio.h"
#include "game/player/play_map.h"
#include "game/player/player.h"
#include "game/player/rules_tick.h"
#include "game/script/movie.h"
#include "game/script/play_state.h"
#include "level/block_animation.h"
#include "level/current_set.h"
#include "level/level.h"
#include "level/movie_file.h"
#include "level/text_reader.h"
#include "level/ticks.h"
#include "tests/player/sim_fixture.h"

namespace mox::test {
namespace {

// The credits movie builds, destroys, is refused, crumbles a block and
// teleports: every rule the tick runs.
const char *const CREDITS_MOVIE = "data/levels/original levels/credits.nmv";

// What the solver keeps of a play: Mox's state and its own level.
struct Board {
    MoxState mox;
    Level level;
};

std::vector<int> samples_heard;
void hear(int sample) { samples_heard.push_back(sample); }

template <class T> void append_bytes(std::vector<unsigned char> &out, const T &value)
{
    const auto *p = reinterpret_cast<const unsigned char *>(&value);
    out.insert(out.end(), p, p + sizeof value);
}

// The game's globals a tick could write, byte for byte.
std::vector<unsigned char> globals_now()
{
    std::vector<unsigned char> bytes;
    append_bytes(bytes, player);
    append_bytes(bytes, level);
    for (const Teleport &t : level.teleports) append_bytes(bytes, t);
    for (const BlockAnimation &a : block_animations) append_bytes(bytes, a);
    append_bytes(bytes, movie);
    for (int k = 0; k < KEY_MAX; k++) bytes.push_back(static_cast<unsigned char>(key[k]));
    append_bytes(bytes, level_dir);
    append_bytes(bytes, tick_counter.load());
    return bytes;
}

class RulesTickTest : public SimTest {
protected:
    void SetUp() override
    {
        dir.write("data/levels/test/.keep", "");
        ASSERT_EQ(read_movie_file(CREDITS_MOVIE, *keys), MovieReadResult::complete);
        reference = std::make_unique<SimRun>();
        reference->result = run_simulation({CREDITS_MOVIE, false, 0},
                                           [&](const SimTick &t) { reference->ticks.push_back(t); });
        ASSERT_EQ(reference->result.end, SimEnd::ticks);
        ASSERT_GT(reference->result.t, 2000);
    }
    void TearDown() override { sound_observer = no_sound_observer; }

    // The movie's start loaded the game's way (as moxsim's keys mode does),
    // then copied off the globals.
    std::unique_ptr<Board> start_board()
    {
        reset_play_state();
        copy_text(level_dir, sizeof level_dir, keys->level_folder);
        load_map_for_play(keys->map_name);
        apply_movie_start_state(*keys);
        auto b = std::make_unique<Board>(Board{player.state(), level});
        EXPECT_EQ(std::memcmp(&b->mox, &reference->at(-1).player.state(), sizeof b->mox), 0);
        return b;
    }

    // The solid layer the reference shows after tick t.
    void reference_layer(int t, Layer &layer) const
    {
        for (auto &column : layer)
            for (int &code : column) code = CELL_EMPTY;
        for (int i = -1; i <= t; i++)
            for (const auto &c : reference->at(i).cells) layer[c[0]][c[1]] = c[2];
    }

    // Plays ticks from..to on the board with no effects and no hooks, as the
    // solver does, and checks each against the reference. Calls at_tick
    // after each.
    void play_and_compare(Board &b, int from, int to, const std::function<void(int)> &at_tick = [](int) {})
    {
        TickEffects no_effects;
        TickHooks no_hooks;
        Layer expected;
        reference_layer(from - 1, expected);
        for (int t = from; t <= to; t++) {
            TickInput input;
            input.keys = movie_keys(*keys, t);
            ASSERT_EQ(rules_tick(b.mox, b.level, input, no_effects, no_hooks), PlayerStop::none) << "tick " << t;
            for (const auto &c : reference->at(t).cells) expected[c[0]][c[1]] = c[2];
            ASSERT_EQ(std::memcmp(&b.mox, &reference->at(t).player.state(), sizeof b.mox), 0) << "tick " << t;
            ASSERT_EQ(std::memcmp(b.level.solid, expected, sizeof expected), 0) << "tick " << t;
            at_tick(t);
        }
    }

    std::unique_ptr<MovieFields> keys = std::make_unique<MovieFields>();
    std::unique_ptr<SimRun> reference;
};

// The game holds another level, another Mox, keys down, an animation and a
// latch, while the copies play the whole movie: they follow the game's run
// tick for tick, and the game's globals, its random numbers and its sounds
// stay untouched.
TEST_F(RulesTickTest, CopiesPlayAsTheGameDoesAndTouchNoGlobal)
{
    auto board = start_board();

    copy_text(level_dir, sizeof level_dir, DEFAULT_LEVEL_DIR);
    load_map_for_play("level12.map");
    player.x = 7 * TILE_SIZE;
    player.action_latch = -1;
    player.stats.blocks_created = 3;
    key[KEY_LEFT] = -1;
    key[player.keys[Action::act]] = -1;
    add_block_animation(nullptr, 2, 4, 3, 3);
    tick_counter = 5;
    samples_heard.clear();
    sound_observer = hear;
    std::srand(4242);
    const std::vector<unsigned char> before = globals_now();

    play_and_compare(*board, 0, reference->result.t);

    EXPECT_TRUE(globals_now() == before) << "a tick on copies wrote a global";
    EXPECT_TRUE(samples_heard.empty()) << "a tick on copies played a sound";
    const int next_random = std::rand();
    std::srand(4242);
    EXPECT_EQ(next_random, std::rand()) << "a tick on copies drew a random number";
    for (int k = 0; k < KEY_MAX; k++) key[k] = 0;
    block_animations.clear();
    tick_counter = 0;
}

// Undo will keep Mox's state and the solid layer at each rest and put them
// back: from any such copy the same keys must give the same play.
TEST_F(RulesTickTest, ACopyTakenAtRestPlaysOnAsTheOriginal)
{
    struct Snapshot {
        int t;
        std::unique_ptr<Board> board;
    };
    std::vector<Snapshot> rests;
    auto board = start_board();
    play_and_compare(*board, 0, reference->result.t, [&](int t) {
        if (is_at_rest(board->mox) && (rests.empty() || t > rests.back().t + 200))
            rests.push_back({t, std::make_unique<Board>(*board)});
    });
    ASSERT_GE(rests.size(), 5u);
    for (const Snapshot &s : rests) {
        SCOPED_TRACE("from the rest after tick " + std::to_string(s.t));
        Board copy = *s.board;
        play_and_compare(copy, s.t + 1, reference->result.t);
    }
}

// The solver holds a direction key as long as the rules need to start the
// step: one tick toward the facing, and against it as long as the turn delay
// in Mox's state makes it.
TEST(TurnTiming, TheStepStartsInTheTickTheStateSays)
{
    auto level_copy = std::make_unique<Level>();
    level_copy->clear_map(1, 1);
    for (int x = 0; x < MAP_W; x++) level_copy->solid[x][13] = 0;
    level_copy->exit_x = 19 * TILE_SIZE;
    level_copy->exit_y = 0;
    TickEffects no_effects;
    TickHooks no_hooks;
    for (int turn_delay : {6, 3, 0})
        for (int facing : {0, 1})
            for (bool toward_right : {true, false}) {
                SCOPED_TRACE("turn delay " + std::to_string(turn_delay) + ", facing " + std::to_string(facing) +
                             ", key " + (toward_right ? "right" : "left"));
                MoxState mox;
                mox.x = 9 * TILE_SIZE;
                mox.y = 12 * TILE_SIZE;
                mox.facing = facing;
                mox.turn_delay = turn_delay;
                const int n = mox.ticks_to_step(toward_right);
                TickInput input;
                input.keys.right = toward_right;
                input.keys.left = !toward_right;
                for (int i = 1; i < n; i++) {
                    rules_tick(mox, *level_copy, input, no_effects, no_hooks);
                    ASSERT_EQ(mox.walking, 0) << "tick " << i;
                }
                rules_tick(mox, *level_copy, input, no_effects, no_hooks);
                EXPECT_EQ(mox.walking, -1) << "tick " << n;
                EXPECT_EQ(mox.facing, toward_right ? 0 : 1);
            }
}

} // namespace
} // namespace mox::test
