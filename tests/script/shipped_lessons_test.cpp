// The shipped lesson maps and every shipped movie are built from their text
// sources in data/levels/src: rebuilding them gives the very same files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/script/tutorial.h"
#include "level/map_text.h"
#include "level/movie_file.h"
#include "tools/movietext/movie_text.h"
#include "tests/support/test_support.h"

namespace mox::test {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ShippedLessons, EachLessonMapMatchesItsPicture)
{
    for (int lesson = 1; lesson <= LESSON_COUNT; lesson++) {
        const std::string name = "lesson" + std::to_string(lesson);
        SCOPED_TRACE(name);
        MapFields from_map, from_text;
        from_map.clear_cells();
        ASSERT_EQ(read_map_file(repo_path(std::string(TUTORIAL_DIR) + name + ".map").c_str(), from_map),
                  MapReadResult::complete);
        std::string error;
        ASSERT_TRUE(map_from_text(read_file(repo_path("data/levels/src/" + name + ".txt")), from_text, error)) << error;
        EXPECT_EQ(map_to_text(from_map), map_to_text(from_text));
    }
}

// "lesson_1_1_movie.txt" is the source of "lesson_1_1.nmv" in the folder its
// first line names.
TEST(ShippedLessons, EveryMovieMatchesItsSource)
{
    ScratchDir dir;  // the movie compiler reads the maps relative to here
    int movies = 0, lesson_movies = 0;
    for (const auto &entry : fs::directory_iterator(repo_path("data/levels/src"))) {
        const std::string source = entry.path().filename().string();
        const std::string suffix = "_movie.txt";
        if (source.size() <= suffix.size() || source.compare(source.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        SCOPED_TRACE(source);
        MovieFields movie;
        std::string error;
        ASSERT_TRUE(movie_from_text(read_file(entry.path()), movie, error)) << error;
        const std::string built = dir.path() + "/built.nmv";
        ASSERT_TRUE(write_movie_file(built.c_str(), movie));
        const std::string shipped =
            repo_path(std::string(movie.level_folder) + source.substr(0, source.size() - suffix.size()) + ".nmv");
        EXPECT_EQ(read_file(built), read_file(shipped)) << shipped;
        movies++;
        if (std::string(movie.level_folder) == TUTORIAL_DIR) lesson_movies++;
    }
    EXPECT_EQ(lesson_movies, 4);
    EXPECT_GE(movies, lesson_movies);
}

} // namespace
} // namespace mox::test
