// movietext compile MOVIE.txt MOVIE.nmv | movietext decompile MOVIE.nmv
// Turns movies as text (movie_text.h) into movie files and back. Run from the
// directory that holds data/, so the map named in the movie is found.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "level/movie_file.h"
#include "tools/movietext/movie_text.h"

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "compile") == 0) {
        std::ifstream in(argv[2], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "movietext: cannot read %s\n", argv[2]);
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        auto m = std::make_unique<MovieFields>();
        std::string error;
        if (!movie_from_text(text.str(), *m, error)) {
            std::fprintf(stderr, "movietext: %s: %s\n", argv[2], error.c_str());
            return 1;
        }
        if (!write_movie_file(argv[3], *m)) {
            std::fprintf(stderr, "movietext: cannot write %s\n", argv[3]);
            return 1;
        }
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "decompile") == 0) {
        auto m = std::make_unique<MovieFields>();
        const MovieReadResult r = read_movie_file(argv[2], *m);
        if (r == MovieReadResult::not_opened) {
            std::fprintf(stderr, "movietext: cannot read %s\n", argv[2]);
            return 1;
        }
        if (r != MovieReadResult::complete) std::fprintf(stderr, "movietext: %s is damaged; shown as read\n", argv[2]);
        std::fputs(movie_to_text(*m).c_str(), stdout);
        return 0;
    }
    std::fprintf(stderr, "usage: movietext compile MOVIE.txt MOVIE.nmv\n       movietext decompile MOVIE.nmv\n");
    return 2;
}
