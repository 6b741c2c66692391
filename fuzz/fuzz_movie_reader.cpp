// Any bytes as a movie file: reading never writes past the tick arrays, the
// length stays within them, and what was read is written and read back
// unchanged.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "fuzz/input_file.h"
#include "level/movie_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string path = write_fuzz_file(data, size);
    // The record holds whole tick arrays, so it goes on the heap rather than the stack.
    auto m = std::make_unique<MovieFields>();
    // Only a file that could not be opened ends the run; one that was read in part is still
    // checked and written back.
    if (read_movie_file(path.c_str(), *m) == MovieReadResult::not_opened) return 0;
    // Also guards the comparison below, where the length becomes a byte count: a negative one
    // would turn into a huge size.
    if (m->movie_length < 0 || m->movie_length > MOVIE_MAX_TICKS) std::abort();

    // A line feed inside a name would split it over two lines when written, so such input is left
    // out of the round trip.
    if (std::strchr(m->level_folder, '\n') || std::strchr(m->map_name, '\n')) return 0;
    const std::string copy = path + ".copy";
    if (!write_movie_file(copy.c_str(), *m)) std::abort();
    auto again = std::make_unique<MovieFields>();
    // Even if the input was cut short, the file written from it has to read as complete.
    if (read_movie_file(copy.c_str(), *again) != MovieReadResult::complete) std::abort();
    // Equal bytes settle it at once; a difference may lie in parts that do not count, so the
    // fields are then compared singly.
    if (std::memcmp(m.get(), again.get(), sizeof(MovieFields)) != 0) {
        // Key values past the length are not written; compare what is.
        const int n = m->movie_length;
        // With a length of 0 nothing is compared and the keys count as equal.
        const bool same_keys = std::memcmp(m->up_keys, again->up_keys, n * sizeof(int)) == 0 &&
                               std::memcmp(m->down_keys, again->down_keys, n * sizeof(int)) == 0 &&
                               std::memcmp(m->left_keys, again->left_keys, n * sizeof(int)) == 0 &&
                               std::memcmp(m->right_keys, again->right_keys, n * sizeof(int)) == 0 &&
                               std::memcmp(m->action_keys, again->action_keys, n * sizeof(int)) == 0;
        if (!same_keys || std::strcmp(m->level_folder, again->level_folder) ||
            std::strcmp(m->map_name, again->map_name) || m->movie_length != again->movie_length ||
            m->start_facing != again->start_facing || m->start_pixel_x != again->start_pixel_x ||
            m->start_pixel_y != again->start_pixel_y || m->start_falling != again->start_falling ||
            m->start_ducking != again->start_ducking || m->start_looking_up != again->start_looking_up ||
            std::memcmp(m->start_cells, again->start_cells, sizeof(Layer)) != 0)
            std::abort();
    }
    return 0;
}
