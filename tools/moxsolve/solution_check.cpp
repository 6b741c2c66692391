/*
 * Plays a movie through the simulator by file path and returns its result, or an error when the
 * file could not be made or written.
 */
#include "tools/moxsolve/solution_check.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

SimResult replay_solution(const MovieFields &movie)
{
    SimResult result;
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "moxsolve-XXXXXX").string();
    if (ec) pattern = "/tmp/moxsolve-XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
        result.error = "cannot make a temporary file to replay the solution";
        return result;
    }
    // Only the name mkstemp filled into pattern is needed, because the movie is written by path.
    close(fd);
    if (write_movie_file(pattern.c_str(), movie))
        result = run_simulation({pattern, false, 0}, [](const SimTick &) {});
    else
        result.error = "cannot write the solution to " + pattern;
    std::remove(pattern.c_str());
    return result;
}
