/*
 * Loads a recorded movie from its text file and saves one back. The reading steps share one
 * TextReader, whose position carries over from one to the next, so each step must consume all of
 * its values, even those it does not keep, or the next would start at the wrong number. The writer
 * puts out the same sequence, and a change to one side needs the same change on the other.
 */
#include "level/movie_file.h"

#include <cstdio>
#include <string>

#include "level/safe_write.h"
#include "level/text_reader.h"

namespace {

constexpr int PIXEL_LIMIT = MAP_COORD_LIMIT * TILE_SIZE;

int limit_pixel(int v) { return v < -PIXEL_LIMIT ? -PIXEL_LIMIT : v > PIXEL_LIMIT ? PIXEL_LIMIT : v; }

bool read_start(TextReader &in, MovieFields &m)
{
    // This is the file order, repeated by the start array in write_movie_file.
    int *const fields[] = {&m.start_facing, &m.start_pixel_x, &m.start_pixel_y,
                           &m.start_falling, &m.start_ducking, &m.start_looking_up};
    for (int *field : fields) {
        int v;
        if (!in.read_int(v)) return false;
        const bool pixel = field == &m.start_pixel_x || field == &m.start_pixel_y;
        *field = pixel ? limit_pixel(v) : v;
    }
    return true;
}

// Reads the ticks' key states; returns the number of whole ticks stored.
int read_ticks(TextReader &in, MovieFields &m, int announced, bool &ok)
{
    int *const arrays[] = {m.up_keys, m.down_keys, m.left_keys, m.right_keys, m.action_keys};
    int stored = 0;
    ok = true;
    for (int t = 0; t < announced; t++) {
        // A tick is gathered here before it goes into the arrays, so a partial one is never
        // stored: if the file ends within tick 7, ticks 0 to 6 stand and 7 is returned.
        int values[5];
        for (int &v : values)
            if (!in.read_int(v)) {
                ok = false;
                return stored;
            }
        if (t < MOVIE_MAX_TICKS) {
            for (int k = 0; k < 5; k++) arrays[k][t] = values[k];
            stored = t + 1;
        }
    }
    return stored;
}

} // namespace

MovieReadResult read_movie_file(const char *path, MovieFields &m)
{
    TextReader in(path);
    if (!in.is_open()) return MovieReadResult::not_opened;

    in.read_line(m.level_folder, sizeof m.level_folder);
    in.read_line(m.map_name, sizeof m.map_name);

    int announced;
    if (!in.read_int(announced)) {
        m.movie_length = 0;
        return MovieReadResult::truncated;
    }
    // Remembered because announced is reset to 0: the start values and cells are still read, and
    // the result is reported as truncated at the end.
    const bool negative = announced < 0;
    if (negative) announced = 0;
    if (!read_start(in, m)) {
        m.movie_length = 0;
        return MovieReadResult::truncated;
    }

    bool ok;
    // Stored before ok is checked, so a movie cut short still has the length of its whole ticks.
    m.movie_length = read_ticks(in, m, announced, ok);
    if (!ok) return MovieReadResult::truncated;

    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++)
            if (!in.read_int(m.start_cells[x][y])) return MovieReadResult::truncated;

    if (negative) return MovieReadResult::truncated;
    return announced > MOVIE_MAX_TICKS ? MovieReadResult::too_long : MovieReadResult::complete;
}

bool write_movie_file(const char *path, const MovieFields &m)
{
    // The limited length is both the count written and the loop bound below, so the two agree and
    // the loop stays inside the key arrays. m itself is not changed.
    int length = m.movie_length;
    if (length < 0) length = 0;
    if (length > MOVIE_MAX_TICKS) length = MOVIE_MAX_TICKS;

    return write_file_safely(path, [&](FILE *f) {
        bool ok = std::fprintf(f, "%s\n%s\n%d\n", m.level_folder, m.map_name, length) >= 0;
        const int start[] = {m.start_facing, m.start_pixel_x, m.start_pixel_y,
                             m.start_falling, m.start_ducking, m.start_looking_up};
        for (int v : start) ok = ok && std::fprintf(f, "%d\n", v) >= 0;
        for (int t = 0; t < length && ok; t++)
            ok = std::fprintf(f, "%d\n%d\n%d\n%d\n%d\n", m.up_keys[t], m.down_keys[t], m.left_keys[t],
                              m.right_keys[t], m.action_keys[t]) >= 0;
        for (int x = 0; x < MAP_W; x++)
            for (int y = 0; y < MAP_H; y++) ok = ok && std::fprintf(f, "%d\n", m.start_cells[x][y]) >= 0;
        return ok;
    });
}
