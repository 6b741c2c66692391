// The movie file reader and writer, on whole and on damaged files.
#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <sstream>

#include "level/movie_file.h"
#include "tests/support/test_support.h"
#include "level/text_reader.h"

namespace mox::test {
namespace {

// Differs from every value these tests put in a movie file's ticks and cells, so a place that
// still holds it was not written by the reader.
constexpr int SENTINEL = 99;

// A movie file as text: header, length, the six start values, the tick
// values and the cells, cut after `keep` values past the two text lines.
std::string movie_text(int length, int ticks_present, int cells_present, int start_x = 64)
{
    // The announced length and the ticks really present are separate, so a file can promise more
    // than it holds.
    std::ostringstream s;
    s << "data/levels/test/\nt.map\n" << length << "\n1\n" << start_x << "\n352\n0\n-1\n0\n";
    // Five values a tick. The first, up, alternates 0 and 1 and the fourth, right, is 1
    // throughout, which lets a test see whether the reader lost its place.
    for (int t = 0; t < ticks_present; t++) s << (t % 2) << "\n0\n" << (t % 3 == 0) << "\n1\n0\n";
    for (int i = 0; i < cells_present; i++) s << 7 << "\n";
    return s.str();
}

// Only the cells and the up keys are marked. The other fields keep their defaults, among them a
// movie_length of MOVIE_MAX_TICKS.
std::unique_ptr<MovieFields> movie_with_sentinels()
{
    auto m = std::make_unique<MovieFields>();
    for (auto &column : m->start_cells)
        for (int &c : column) c = SENTINEL;
    for (int t = 0; t < MOVIE_MAX_TICKS; t++) m->up_keys[t] = SENTINEL;
    return m;
}

TEST(MovieFile, WrittenMovieReadsBackTheSame)
{
    // Must exist before the first file is written: the bare file names used below are found in
    // this folder.
    ScratchDir dir;
    auto m = std::make_unique<MovieFields>();
    copy_text(m->level_folder, sizeof m->level_folder, "data/levels/tutorial/");
    copy_text(m->map_name, sizeof m->map_name, "lesson 1.map");
    m->movie_length = 3;
    m->start_facing = 1;
    m->start_pixel_x = 608;
    m->start_pixel_y = 32;
    m->start_falling = -1;
    m->start_looking_up = -1;
    m->right_keys[1] = 1;
    m->action_keys[2] = -1;
    // The last and the first cell of the 20 by 15 map, so a grid written short or in another order
    // than it is read shows up.
    m->start_cells[19][14] = -11;
    m->start_cells[0][0] = 123;
    ASSERT_TRUE(write_movie_file("m.nmv", *m));

    // Reading over sentinels rather than zeros proves that a 0 found afterwards came from the
    // file.
    auto r = movie_with_sentinels();
    ASSERT_EQ(read_movie_file("m.nmv", *r), MovieReadResult::complete);
    EXPECT_STREQ(r->level_folder, "data/levels/tutorial/");
    EXPECT_STREQ(r->map_name, "lesson 1.map");
    EXPECT_EQ(r->movie_length, 3);
    EXPECT_EQ(r->start_facing, 1);
    EXPECT_EQ(r->start_pixel_x, 608);
    EXPECT_EQ(r->start_pixel_y, 32);
    EXPECT_EQ(r->start_falling, -1);
    EXPECT_EQ(r->start_ducking, 0);
    EXPECT_EQ(r->start_looking_up, -1);
    EXPECT_EQ(r->up_keys[0], 0);
    EXPECT_EQ(r->right_keys[1], 1);
    EXPECT_EQ(r->action_keys[2], -1);
    EXPECT_EQ(r->up_keys[3], SENTINEL);  // nothing written past the length
    // Also proves that no sentinel is left in any of the 300 cells.
    EXPECT_EQ(std::memcmp(r->start_cells, m->start_cells, sizeof m->start_cells), 0);
    EXPECT_EQ(dir.read("m.nmv").find('\r'), std::string::npos);
}

TEST(MovieFile, DamagedFilesAreReadSafely)
{
    struct Case {
        const char *name;
        std::string text;
        MovieReadResult result;
        // The length kept is the number of whole ticks read, at most MOVIE_MAX_TICKS. In "cut in
        // the ticks" four ticks are whole and the fifth has two of its five values, so 4 remains.
        int length;
        // For the movie of 6000 ticks this shows that the 1000 ticks beyond the limit are read
        // past: taken as cells, their 0s and 1s would leave fewer than 300 sevens.
        int cells_read;  // cells holding 7; the rest keep the sentinel
    } cases[] = {
        {"longer than 5000 ticks", movie_text(6000, 6000, 300), MovieReadResult::too_long, MOVIE_MAX_TICKS, 300},
        {"negative length", movie_text(-4, 0, 300), MovieReadResult::truncated, 0, 300},
        {"cut in the ticks", movie_text(10, 4, 0) + "1\n0\n", MovieReadResult::truncated, 4, 0},
        {"announces more ticks than present", movie_text(6000, 30, 0), MovieReadResult::truncated, 30, 0},
        {"cut in the cells", movie_text(2, 2, 100), MovieReadResult::truncated, 2, 100},
        {"cut in the start values", "f/\nm\n5\n0\n32\n", MovieReadResult::truncated, 0, 0},
        {"a word in the ticks", movie_text(3, 1, 0) + "0\nup\n", MovieReadResult::truncated, 1, 0},
        {"no length", "f/\nm\n", MovieReadResult::truncated, 0, 0},
        {"empty", "", MovieReadResult::truncated, 0, 0},
    };
    ScratchDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dir.write("m.nmv", c.text);
        auto m = movie_with_sentinels();
        EXPECT_EQ(read_movie_file("m.nmv", *m), c.result);
        EXPECT_EQ(m->movie_length, c.length);
        int sevens = 0;
        for (auto &column : m->start_cells)
            for (int code : column) sevens += code == 7;
        EXPECT_EQ(sevens, c.cells_read);
        if (c.length > 0) {
            // The last tick kept must hold its own values, for example 4999 % 2 = 1 after 5000
            // ticks.
            EXPECT_EQ(m->up_keys[c.length - 1], (c.length - 1) % 2);
            EXPECT_EQ(m->right_keys[c.length - 1], 1);
        }
        // A movie of full length has no slot after its last tick to look at. In the others that
        // slot must be untouched, even when the file held the first values of a tick that was cut.
        if (c.length < MOVIE_MAX_TICKS) {
            EXPECT_EQ(m->up_keys[c.length], SENTINEL);
        }
    }
}

TEST(MovieFile, StartPositionIsLimitedAndMissingFileChangesNothing)
{
    ScratchDir dir;
    // The largest int as start x: it is brought down to the limit, and the movie still counts as
    // complete.
    dir.write("m.nmv", movie_text(0, 0, 300, 2147483647));
    auto m = movie_with_sentinels();
    EXPECT_EQ(read_movie_file("m.nmv", *m), MovieReadResult::complete);
    EXPECT_EQ(m->start_pixel_x, MAP_COORD_LIMIT * TILE_SIZE);

    // Writing a file below it makes folder.nmv a folder. On Linux a folder can be opened for
    // reading and fails only when read, so it needs its own case beside the missing file.
    dir.write("folder.nmv/.keep", "");
    for (const char *path : {"missing.nmv", "folder.nmv"}) {
        auto untouched = movie_with_sentinels();
        EXPECT_EQ(read_movie_file(path, *untouched), MovieReadResult::not_opened) << path;
        // The default length, still there because nothing was read.
        EXPECT_EQ(untouched->movie_length, MOVIE_MAX_TICKS);
        EXPECT_EQ(untouched->start_cells[3][3], SENTINEL);
    }
}

// The folder and map lines lose the carriage returns that end them; a movie
// cut before them leaves the caller's.
TEST(MovieFile, FolderAndMapLines)
{
    struct Case {
        const char *what;
        std::string text;
        const char *folder, *map;
    } cases[] = {
        {"carriage returns", "f/\r\nm.map\r\n0\r\n", "f/", "m.map"},
        {"folder only", "f/\n", "f/", "kept.map"},
        {"empty", "", "kept/", "kept.map"},
    };
    ScratchDir dir;
    for (const Case &c : cases) {
        dir.write("m.nmv", c.text);
        auto m = movie_with_sentinels();
        copy_text(m->level_folder, sizeof m->level_folder, "kept/");
        copy_text(m->map_name, sizeof m->map_name, "kept.map");
        // The result is not looked at, since only the two names matter here. They are replaced one
        // at a time: a file that ends after its first line changes the folder and keeps the map.
        read_movie_file("m.nmv", *m);
        EXPECT_STREQ(m->level_folder, c.folder) << c.what;
        EXPECT_STREQ(m->map_name, c.map) << c.what;
    }
}

} // namespace
} // namespace mox::test
