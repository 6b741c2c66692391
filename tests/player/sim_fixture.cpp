/*
 * Turns short text maps and movies into files and plays them through the simulator, keeping every
 * reported tick for the test to query. simulate compiles the map first, then the movie that names
 * it, and hands the engine only the movie's path and options. Game data and block strip frames are
 * set up once per suite, before any simulation runs.
 */
#include "tests/player/sim_fixture.h"

#include <memory>

#include "game/core/block_strips.h"
#include "level/map_file.h"
#include "level/map_text.h"
#include "level/movie_file.h"
#include "tools/movietext/movie_text.h"

namespace mox::test {

std::string map_text(const std::vector<std::string> &bottom_rows, const std::string &header)
{
    std::string text = "name: Test\nfile: t.map\nnext: end\n";
    if (header.find("exit:") == std::string::npos) text += "exit: 19 0\n";
    if (header.find("start:") == std::string::npos) text += "start: 1 12\n";
    text += header;
    if (!header.empty() && header.back() != '\n') text += "\n";
    text += "solid:\n";
    // Padding goes on top, so the given rows end at row 14: three rows get 12 empty ones above and
    // land in rows 12 to 14.
    for (size_t i = bottom_rows.size(); i < 15; i++) text += std::string(20, '.') + "\n";
    for (const std::string &row : bottom_rows) text += row + std::string(20 - row.size(), '.') + "\n";
    return text;
}

int SimRun::first(const std::function<bool(const SimTick &)> &pred) const
{
    for (const SimTick &tick : ticks)
        if (pred(tick)) return tick.t;
    // -1 is a real tick number, that of ticks[0], so it cannot mean "not found".
    return -2;
}

void SimTest::SetUpTestSuite()
{
    load_game_data();
    compute_block_strip_frames();
}

SimRun SimTest::simulate(const std::string &map, const std::string &movie, bool autoscript, int ticks)
{
    MapFields m;
    std::string error;
    EXPECT_TRUE(map_from_text(map, m, error)) << error;
    dir.write("data/levels/test/.keep", "");
    EXPECT_TRUE(write_map_file("data/levels/test/t.map", m));

    std::string text = movie;
    // A text with its own "map:" line gets neither line added, so it must name its folder too.
    if (text.find("map:") == std::string::npos) text = "folder: data/levels/test/\nmap: t.map\n" + text;
    auto compiled = std::make_unique<MovieFields>();
    EXPECT_TRUE(movie_from_text(text, *compiled, error)) << error;
    EXPECT_TRUE(write_movie_file(movie_path().c_str(), *compiled));

    SimRun run;
    SimOptions options;
    options.movie_path = movie_path();
    options.autoscript = autoscript;
    options.tick_limit = ticks;
    run.result = run_simulation(options, [&](const SimTick &tick) { run.ticks.push_back(tick); });
    EXPECT_NE(run.result.end, SimEnd::error) << run.result.error;
    return run;
}

} // namespace mox::test
