// moxquest --play MAP.map [--movie MOVIE.nmv]: the command line, the map's
// path as the game looks maps up, and the files checked before start-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/script/movie.h"
#include "game/spine/play_command.h"
#include "level/map_file.h"
#include "level/movie_file.h"
#include "tests/support/test_support.h"

namespace {

// Checks the play command stage by stage: read_play_command turns the arguments into a
// PlayCommand, split_map_path cuts a map's path into folder and name, and load_play_files tries
// the named files. The first and last report failure as false with an error text, which the tests
// check too. Loading also fills the game's global movie, so the last test puts a fresh one back.
// Each row of the command table holds the arguments after the program's name, whether they are
// accepted, and the map and movie expected.
struct CommandCase {
    std::vector<const char *> args;
    bool ok;
    const char *map, *movie;
};

TEST(PlayCommandTest, ReadsPlayAndMovieAndLeavesOtherArgumentsAlone)
{
    // Refused are --play with a missing or empty path, a second --play, --movie without a value,
    // and --movie without --play. Other options may stand before, between or after them.
    const CommandCase cases[] = {
        {{}, true, "", ""},
        {{"--play", "a.map"}, true, "a.map", ""},
        {{"--movie", "s.nmv", "--scale", "2", "--play", "d/a.map"}, true, "d/a.map", "s.nmv"},
        {{"--window", "--play", "a.map", "--fullscreen"}, true, "a.map", ""},
        {{"--play"}, false, "", ""},
        {{"--play", ""}, false, "", ""},
        {{"--play", "a.map", "--play", "b.map"}, false, "", ""},
        {{"--play", "a.map", "--movie"}, false, "", ""},
        {{"--movie", "s.nmv"}, false, "", ""},
    };
    for (const CommandCase &c : cases) {
        // The program's name goes first, as main receives it, so the empty case still passes an
        // argc of 1.
        std::vector<const char *> argv = {"moxquest"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        PlayCommand command;
        std::string error;
        const bool ok = read_play_command(static_cast<int>(argv.size()), argv.data(), command, error);
        const std::string shown = c.args.empty() ? "(none)" : std::string(c.args[0]) + " ...";
        EXPECT_EQ(ok, c.ok) << shown;
        // Map and movie are compared only on success; after a refusal, what is left in command is
        // not checked.
        if (ok) {
            EXPECT_EQ(command.map, c.map) << shown;
            EXPECT_EQ(command.movie, c.movie) << shown;
        } else {
            EXPECT_FALSE(error.empty()) << shown;
        }
    }
}

TEST(PlayCommandTest, SplitsTheMapPathIntoTheGamesFolderAndName)
{
    std::string folder, name;
    ASSERT_TRUE(split_map_path("/tmp/moxedit-x/play.map", folder, name));
    // The folder keeps its final slash, so folder plus name gives the path back, and a bare file
    // name gets an empty folder.
    EXPECT_EQ(folder, "/tmp/moxedit-x/");
    EXPECT_EQ(name, "play.map");
    ASSERT_TRUE(split_map_path("level1.map", folder, name));
    EXPECT_EQ(folder, "");
    EXPECT_EQ(name, "level1.map");

    // A path must end in a usable file name, so a final slash, two dots and an empty path are
    // refused. The last two cases put 300 characters first in the folder and then in the name, to
    // test each length by itself.
    for (const std::string &bad : {std::string("maps/"), std::string("maps/.."), std::string(""),
                                   std::string(300, 'd') + "/a.map", "d/" + std::string(300, 'n')})
        EXPECT_FALSE(split_map_path(bad, folder, name)) << bad.substr(0, 40);
}

TEST(PlayCommandTest, LoadsTheMapAndMovieOrSaysWhichCannotBeUsed)
{
    mox::test::ScratchDir scratch;
    MapFields map;
    std::snprintf(map.file_name, sizeof map.file_name, "own.map");
    ASSERT_TRUE(write_map_file("own.map", map));
    std::string damaged = "name\ndamaged.map\nend\n0\n0\n1\n1\n0\n0\n0\n";
    for (int i = 0; i < 600; i++) damaged += "-1\n";
    damaged += "301\n";
    scratch.write("damaged.map", damaged);
    const std::unique_ptr<MovieFields> recorded(new MovieFields);
    recorded->movie_length = 3;
    // This key and the length of 3 are looked for in the global movie at the end, to show that the
    // file's contents arrived there.
    recorded->right_keys[1] = 1;
    ASSERT_TRUE(write_movie_file("run.nmv", *recorded));

    struct Case {
        const char *map, *movie, *error_names;
    };
    // A null error_names means the files must load. Otherwise the error has to contain that text,
    // so that with both a map and a movie given it tells which one failed.
    const Case cases[] = {
        {"own.map", "", nullptr},
        {"missing.map", "", "missing.map"},
        {"damaged.map", "", "damaged.map"},
        {"data/", "", "data/"},
        {"own.map", "missing.nmv", "missing.nmv"},
    };
    for (const Case &c : cases) {
        std::string error;
        const bool ok = load_play_files(PlayCommand{c.map, c.movie}, error);
        EXPECT_EQ(ok, c.error_names == nullptr) << c.map << " " << c.movie << ": " << error;
        if (c.error_names) {
            EXPECT_NE(error.find(c.error_names), std::string::npos) << error;
        }
    }

    std::string error;
    ASSERT_TRUE(load_play_files(PlayCommand{"own.map", "run.nmv"}, error)) << error;
    EXPECT_EQ(movie.movie_length, 3);
    EXPECT_NE(movie.right_keys[1], 0);
    const std::unique_ptr<Movie> fresh(new Movie);  // the game's one movie, as other tests expect it
    movie = *fresh;
}

} // namespace
