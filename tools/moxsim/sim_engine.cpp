/*
 * Runs a movie through play_tick and hands a snapshot to a callback after set-up and after each
 * tick, with JSON writers for snapshots and results. run_simulation checks the movie, map and
 * limit before it resets any game state, then starts either the autoscript or keys mode. SimHooks
 * tells it when an autoscript movie stops, and Recorder gathers sounds and changed cells between
 * reports. All of this works on globals such as player, level and sound_observer, so only one run
 * can be active at a time.
 */
#include "tools/moxsim/sim_engine.h"

#include <allegro.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "level/block_animation.h"
#include "game/core/audio.h"
#include "game/core/game_state.h"
#include "level/current_set.h"
#include "level/level.h"
#include "level/movie_file.h"
#include "game/player/bound_keys.h"
#include "game/player/play_map.h"
#include "game/script/movie.h"
#include "game/script/play_state.h"
#include "game/script/play_tick.h"
#include "level/text_reader.h"

namespace {

// Points into the living Recorder's tick, and is null when there is none; samples are then
// dropped.
std::vector<int> *sample_sink = nullptr;

void record_sample(int sample)
{
    if (sample_sink) sample_sink->push_back(sample);
}

// The state of the game at start-up, with the samples of each tick recorded
// and the random sequence fixed, so runs can follow one another.
void reset_game_state()
{
    reset_play_state();
    sound_observer = record_sample;
    std::srand(1);
}

// Level::load ends the program on a map it cannot open; the simulator says
// so itself instead.
bool map_can_open(const MovieFields &m, std::string &error)
{
    const std::string path = std::string(m.level_folder) + m.map_name;
    // Tested before the path is opened, so a name that is not a plain file name gets its own
    // message.
    if (!is_plain_file_name(m.map_name)) {
        error = "movie names no plain map file: \"" + std::string(m.map_name) + "\"";
        return false;
    }
    if (TextReader(path.c_str()).is_open()) return true;
    error = "cannot open map: " + path;
    return false;
}

// Builds each tick's snapshot from the globals. It must exist before the map is loaded, so that
// samples played during loading appear in the -1 report.
class Recorder {
public:
    explicit Recorder(const std::function<void(const SimTick &)> &on_tick) : on_tick_(on_tick)
    {
        for (auto &column : previous_)
            for (int &code : column) code = CELL_EMPTY;
        sample_sink = &tick_.samples;
    }
    // The sink points into tick_, which dies with this object.
    ~Recorder() { sample_sink = nullptr; }

    // Reports the state now as tick t and starts collecting the next tick.
    void report(int t)
    {
        tick_.t = t;
        tick_.player = player;
        tick_.anims = static_cast<int>(block_animations.size());
        // Cells are found afresh for each report by comparing with the layer last reported, so a
        // cell that changes and changes back within a tick is not listed.
        tick_.cells.clear();
        for (int x = 0; x < MAP_W; x++)
            for (int y = 0; y < MAP_H; y++)
                if (level.solid[x][y] != previous_[x][y]) {
                    tick_.cells.push_back({x, y, level.solid[x][y]});
                    previous_[x][y] = level.solid[x][y];
                }
        // The same SimTick is reused for every report, so a callback must copy whatever it wants
        // to keep.
        on_tick_(tick_);
        tick_.samples.clear();
    }

private:
    // Held by reference, so the caller's function must outlive the recorder.
    const std::function<void(const SimTick &)> &on_tick_;
    SimTick tick_;
    Layer previous_;  // empty before the -1 line, which so lists every cell
};

// A tick ends where Mox stops (nothing of level completion or the reload
// runs); the movie plays in autoscript mode only.
class SimHooks : public PlayHooks {
public:
    explicit SimHooks(bool autoscript) : autoscript_(autoscript) {}
    void movie_step() override
    {
        // In keys mode the keys come from run_simulation's loop instead.
        if (!autoscript_) return;
        const bool was_playing = movie.movie_playing != 0;
        PlayHooks::movie_step();
        // True only for the step in which playing turns to stopped; a movie that was already
        // stopped does not count as ending.
        movie_ended_ = was_playing && !movie.movie_playing;
    }
    bool movie_ended() const { return movie_ended_; }

private:
    bool autoscript_;
    bool movie_ended_ = false;
};

} // namespace

SimResult run_simulation(const SimOptions &options, const std::function<void(const SimTick &)> &on_tick)
{
    // The result starts out as an error, so the early returns below need only fill in the message.
    SimResult result;
    auto file = std::make_unique<MovieFields>();
    // A damaged movie is still run with what could be read.
    if (read_movie_file(options.movie_path.c_str(), *file) == MovieReadResult::not_opened) {
        result.error = "cannot open movie: " + options.movie_path;
        return result;
    }
    if (!map_can_open(*file, result.error)) return result;
    if (options.tick_limit < 0) {
        result.error = "the tick limit must be at least 1";
        return result;
    }

    reset_game_state();
    Recorder recorder(on_tick);

    int length;
    if (options.autoscript) {
        run_autoscript(options.movie_path.c_str());
        length = movie.movie_length;
    } else {
        copy_text(level_dir, sizeof level_dir, file->level_folder);
        load_map_for_play(file->map_name);
        // Applied after the load, so that the movie's start state replaces the one the map gave.
        apply_movie_start_state(*file);
        length = file->movie_length;
    }
    // Without a given limit, a movie of 42 ticks may run for 342, which leaves time for what
    // follows the last key.
    const int limit = options.tick_limit > 0 ? options.tick_limit : length + 300;
    recorder.report(-1);

    SimHooks hooks(options.autoscript);
    for (int t = 0;; t++) {
        // Keys mode plays the movie's keys as the keyboard would hold them.
        if (!options.autoscript) hold_keys(player.keys, movie_keys(*file, t));
        const PlayerStop stop = play_tick(hooks);
        // The tick in which Mox stops is still reported, and this outcome takes precedence over
        // the limit or the movie's end.
        if (stop != PlayerStop::none) {
            recorder.report(t);
            result.end = stop == PlayerStop::level_done ? SimEnd::exit : SimEnd::fell;
            result.t = t;
            break;
        }
        recorder.report(t);
        // t counts from 0, so a limit of 3 runs ticks 0, 1 and 2. If the movie ends on the last
        // allowed tick, movie_end is reported.
        if (hooks.movie_ended() || t + 1 >= limit) {
            result.end = hooks.movie_ended() ? SimEnd::movie_end : SimEnd::ticks;
            result.t = t;
            break;
        }
    }
    // The returns above happen before the observer is set, so it is taken off only here.
    sound_observer = no_sound_observer;
    return result;
}

const char *sim_end_name(SimEnd end)
{
    switch (end) {
    case SimEnd::exit: return "exit";
    case SimEnd::fell: return "fell";
    case SimEnd::movie_end: return "movie_end";
    case SimEnd::ticks: return "ticks";
    default: return "error";
    }
}

// Mox's traced fields, then the traced statistics, as their tables list them.
std::string sim_tick_json(const SimTick &tick)
{
    std::ostringstream out;
    out << "{\"t\":" << tick.t << ',';
    // Each field brings its own trailing comma, which is valid because "samples" always follows.
    for (const MoxField &f : MOX_FIELDS)
        if (f.traced) out << '"' << f.name << "\":" << tick.player.state().*f.member << ',';
    for (const GameStatsField &f : GAME_STATS_FIELDS)
        if (f.traced) out << '"' << f.name << "\":" << tick.player.stats.*f.member << ',';
    out << "\"samples\":[";
    // The comma goes before each item but the first, so samples 3 and 7 give [3,7] and none give
    // [].
    for (size_t i = 0; i < tick.samples.size(); i++) out << (i ? "," : "") << tick.samples[i];
    out << "],\"cells\":[";
    for (size_t i = 0; i < tick.cells.size(); i++)
        out << (i ? "," : "") << '[' << tick.cells[i][0] << ',' << tick.cells[i][1] << ',' << tick.cells[i][2] << ']';
    out << "],\"anims\":" << tick.anims << '}';
    return out.str();
}

std::string sim_end_json(const SimResult &result)
{
    // The error text is not part of this line; a caller reads it from result.error.
    return std::string("{\"end\":\"") + sim_end_name(result.end) + "\",\"t\":" + std::to_string(result.t) + "}";
}
