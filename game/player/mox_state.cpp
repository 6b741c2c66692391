#include "game/player/mox_state.h"

#include <array>
#include <cstring>

#include "level/cells.h"
#include "level/level.h"

namespace {

// The first teleport whose entrance is the cell, as the entrance check picks.
const Teleport *teleport_from(const Level &map, int cx, int cy)
{
    for (const Teleport &t : map.teleports)
        if (t.entrance_x == cx && t.entrance_y == cy) return &t;
    return nullptr;
}

// The members of one at-rest kind, in table order, found once at compile time.
constexpr std::size_t count_of(AtRest kind)
{
    std::size_t n = 0;
    for (const MoxField &f : MOX_FIELDS) n += f.at_rest == kind;
    return n;
}

template <AtRest kind> constexpr std::array<int MoxState::*, count_of(kind)> members_of()
{
    std::array<int MoxState::*, count_of(kind)> out{};
    std::size_t k = 0;
    for (const MoxField &f : MOX_FIELDS)
        if (f.at_rest == kind) out[k++] = f.member;
    return out;
}

constexpr auto PLACE = members_of<AtRest::place>();
constexpr auto ZERO = members_of<AtRest::zero>();
constexpr auto ON = members_of<AtRest::on>();
constexpr auto UNREAD = members_of<AtRest::unread>();

// The state with the given members taken from another: what is left to
// compare as plain bytes.
template <std::size_t N>
MoxState with_members_of(MoxState mox, const MoxState &from, const std::array<int MoxState::*, N> &members)
{
    for (int MoxState::*m : members) mox.*m = from.*m;
    return mox;
}

bool same_bytes(const MoxState &a, const MoxState &b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace

bool MoxState::is_on_teleport_entrance(const Level &map) const
{
    if (teleporting || map.teleports.empty()) return false;
    return teleport_from(map, x / TILE_SIZE, y / TILE_SIZE) != nullptr;
}

// Only exits that are themselves entrances are followed: a teleport whose
// exit leaves Mox anywhere else gives input back once he has appeared.
bool MoxState::in_teleport_loop(const Level &map) const
{
    if (!teleporting && !fading) return false;
    if (x % TILE_SIZE != 0 || y % TILE_SIZE != 0) return false;
    const Teleport *first = teleport_from(map, x / TILE_SIZE, y / TILE_SIZE);
    const Teleport *t = first;
    for (size_t hops = 0; t && hops < map.teleports.size(); hops++) {
        t = teleport_from(map, t->exit_x, t->exit_y);
        if (t == first) return true;
    }
    return false;
}

void MoxState::leave_teleport_loop()
{
    teleporting = 0;
    teleport_arriving = 0;
    fading = 0;
    fading_in = 0;
    fading_out = 0;
    input_enabled = -1;
}

void MoxState::reset_stance()
{
    falling = 0;
    ducking = 0;
    looking_up = 0;
    walking = 0;
    crumble_armed = 0;
}

bool same_for_the_rules(const MoxState &a, const MoxState &b)
{
    return same_bytes(with_members_of(a, b, UNREAD), b);
}

bool is_at_rest(const MoxState &mox)
{
    for (int MoxState::*m : ZERO)
        if (mox.*m != 0) return false;
    for (int MoxState::*m : ON)
        if (mox.*m == 0) return false;
    return true;
}

bool rests_like(const MoxState &rest, const MoxState &first_rest)
{
    return same_bytes(with_members_of(with_members_of(rest, first_rest, PLACE), first_rest, UNREAD), first_rest);
}
