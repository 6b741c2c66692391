#include "game/player/mox_state.h"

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

int field(const MoxState &mox, const MoxField &f) { return mox.*f.member; }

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
    for (const MoxField &f : MOX_FIELDS)
        if (f.at_rest != AtRest::unread && field(a, f) != field(b, f)) return false;
    return true;
}

bool is_at_rest(const MoxState &mox)
{
    for (const MoxField &f : MOX_FIELDS) {
        if (f.at_rest == AtRest::zero && field(mox, f) != 0) return false;
        if (f.at_rest == AtRest::on && field(mox, f) == 0) return false;
    }
    return true;
}

bool rests_like(const MoxState &rest, const MoxState &first_rest)
{
    for (const MoxField &f : MOX_FIELDS)
        if (f.at_rest != AtRest::place && f.at_rest != AtRest::unread && field(rest, f) != field(first_rest, f))
            return false;
    return true;
}
