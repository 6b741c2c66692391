/*
 * Turns abstract moves into key bits held tick by tick and steps a board with them. play_moves
 * runs a list through play_move, which holds the move's keys and then hands over to settle for
 * ticks without keys. Both advance through tick_board, which changes the caller's board in place,
 * so a move that fails leaves the board where it stopped.
 */
#include "game/solver/moves.h"

#include <cstring>

#include "game/player/rules_tick.h"

namespace {

// A fall from the top of the map takes 240 ticks and a teleport 84; a move
// that has not come to rest after this many is a teleport loop or worse.
constexpr int SETTLE_LIMIT = 3000;

HeldKeys held_from(unsigned bits)
{
    HeldKeys keys;
    keys.up = bits & HOLD_UP;
    keys.down = bits & HOLD_DOWN;
    keys.left = bits & HOLD_LEFT;
    keys.right = bits & HOLD_RIGHT;
    keys.act = bits & HOLD_ACTION;
    return keys;
}

// Compares only the two end states, so a cell changed and changed back within one move is not
// listed.
void list_changes(const Layer &before, const Layer &after, std::vector<std::array<int, 3>> &changes)
{
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++)
            if (before[x][y] != after[x][y]) changes.push_back({x, y, after[x][y]});
}

} // namespace

const char *move_name(Move move)
{
    switch (move) {
    case Move::right: return "right";
    case Move::left: return "left";
    case Move::act_ahead: return "act ahead";
    case Move::act_below: return "act below";
    case Move::act_above: return "act above";
    case Move::turn: return "turn";
    }
    return "?";
}

MoveKeys move_keys(Move move, const MoxState &mox)
{
    switch (move) {
    case Move::right: return {HOLD_RIGHT, mox.ticks_to_step(true)};
    case Move::left: return {HOLD_LEFT, mox.ticks_to_step(false)};
    case Move::act_ahead: return {HOLD_ACTION, 1};
    case Move::act_below: return {HOLD_DOWN | HOLD_ACTION, 1};
    case Move::act_above: return {HOLD_UP | HOLD_ACTION, 1};
    case Move::turn: return {mox.facing == 0 ? HOLD_LEFT : HOLD_RIGHT, 1};
    }
    // Zero ticks: play_move would press nothing and only settle.
    return {0, 0};
}

End tick_board(Board &b, unsigned keys)
{
    TickInput input;
    input.keys = held_from(keys);
    TickEffects no_effects;
    TickHooks no_hooks;
    const PlayerStop stop = rules_tick(b.mox, b.level, input, no_effects, no_hooks);
    if (stop == PlayerStop::fell_off) return End::dead;
    // The flag in Mox's state counts as well as the stop, so either one ends the move on the exit.
    if (stop == PlayerStop::level_done || b.mox.exit_reached) return End::exit;
    return End::rest;
}

End settle(Board &b, int &ticks)
{
    Layer before;
    for (int i = 0; i < SETTLE_LIMIT; i++) {
        const MoxState was = b.mox;
        std::memcpy(before, b.level.solid, sizeof before);
        const End end = tick_board(b, 0);
        ticks++;
        if (end != End::rest) return end;
        if (b.mox.in_teleport_loop(b.level)) return End::dead;
        // A keyless tick that changed neither Mox nor a solid cell would only repeat itself, so
        // waiting longer is pointless; if he is not at rest by then, he is stuck. With three
        // changing ticks and a fourth idle one, ticks grows by 3.
        if (same_for_the_rules(b.mox, was) && std::memcmp(before, b.level.solid, sizeof before) == 0) {
            ticks--;
            return is_at_rest(was) ? End::rest : End::dead;
        }
    }
    return End::dead;
}

End play_move(Board &b, Move move, int &ticks, std::vector<uint8_t> *keys)
{
    // Worked out once, before the first tick: a turn changes his facing, and asking again would
    // give the opposite key.
    const MoveKeys held = move_keys(move, b.mox);
    for (int i = 0; i < held.ticks; i++) {
        const End end = tick_board(b, held.keys);
        ticks++;
        if (keys) keys->push_back(static_cast<uint8_t>(held.keys));
        if (end != End::rest) return end;
    }
    const int before = ticks;
    const End end = settle(b, ticks);
    // Keeps keys as long as the tick count: a turn to the left with three settling ticks appends
    // 4, 0, 0, 0.
    if (keys) keys->insert(keys->end(), static_cast<size_t>(ticks - before), 0);
    return end;
}

size_t play_moves(Board &b, const std::vector<Move> &moves, std::vector<SolutionStep> &steps,
                  std::vector<uint8_t> *keys)
{
    steps.clear();
    for (size_t i = 0; i < moves.size(); i++) {
        Layer before;
        std::memcpy(before, b.level.solid, sizeof before);
        SolutionStep step;
        step.move = moves[i];
        const End end = play_move(b, moves[i], step.ticks, keys);
        step.cell_x = b.mox.x / TILE_SIZE;
        step.cell_y = b.mox.y / TILE_SIZE;
        step.facing = b.mox.facing;
        list_changes(before, b.level.solid, step.changes);
        steps.push_back(step);
        const bool last = i + 1 == moves.size();
        // The failing move is already in steps: if the third of five dies, this returns 2 with
        // three steps recorded. Reaching the exit before the last move also stops here.
        if (end != (last ? End::exit : End::rest)) return i;
    }
    return moves.size();
}
