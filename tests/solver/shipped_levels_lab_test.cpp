// The solver's reports on every shipped level, with a fixed seed so they
// cannot flicker: each kind of special cell (and the teleports) a level
// holds changes its fewest moves when it goes, so none is decoration, and no
// careless play (key rhythms, seeded random moves and key holds) finishes
// it. Levels of the optional sets must also hold a dead end a player can
// walk into. The default set's first two levels only teach walking and
// building; the credits level is the ending's stage, not a puzzle.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "game/solver/reports.h"
#include "game/solver/solver.h"
#include "tests/support/shipped_sets.h"

namespace mox::test {
namespace {

constexpr unsigned CHEESE_SEED = 1;

// One level's faults, one line each; empty when it passes.
std::string judge(const std::string &path, bool needs_trap)
{
    std::ostringstream faults;
    const SolveReport r = solve_map(path, {});
    if (r.outcome != SolveOutcome::solved || !r.loaded) return "not solved: " + r.error + r.why_unreachable;
    SearchLimits limits;
    limits.states = 1000000;
    for (const AblationRow &row : ablate(*r.loaded, limits).rows) {
        if (!row.decided) faults << "  " << row.kind << ": not decided within the budget\n";
        else if (!row.needed) faults << "  " << row.kind << " (" << row.cells << "): not needed\n";
    }
    const CheeseResult c = cheese(*r.loaded, CHEESE_SEED, 10, 5000);
    for (const CheesePlay &p : c.plays)
        if (p.finished) faults << "  finished by careless play: " << p.name << " (" << p.ending << ")\n";
    if (needs_trap) {
        auto rest = std::make_unique<Board>(*r.loaded);
        int ticks = 0;
        SearchLimits trap_limits;
        trap_limits.states = 200000;
        if (settle(*rest, ticks) != End::rest) faults << "  Mox never comes to rest\n";
        else if (find_traps(*rest, trap_limits).dead == 0) faults << "  no dead end to walk into\n";
    }
    return faults.str();
}

TEST(ShippedLevelsLab, EveryPuzzleNeedsItsCellsAndResistsCarelessPlay)
{
    const std::vector<ShippedChain> chains = shipped_chains();
    ASSERT_GE(chains.size(), 2u) << "the default set and at least one optional set";
    int judged = 0;
    for (const ShippedChain &chain : chains) {
        ASSERT_TRUE(chain.complete) << chain.name << ": the chain does not reach \"end\"";
        for (size_t i = chain.original ? 2 : 0; i < chain.maps.size(); i++) {
            const std::string faults = judge(chain.dir + chain.maps[i], !chain.original);
            EXPECT_EQ(faults, "") << chain.name << ", " << chain.maps[i] << ":\n" << faults;
            judged++;
        }
    }
    EXPECT_GE(judged, 44);
}

} // namespace
} // namespace mox::test
