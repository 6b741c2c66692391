/*
 * Keeps one scratch file per process, named by the process id and overwritten by each input, and
 * removes it at exit.
 */
#include "fuzz/input_file.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {
std::string scratch_path() { return "/dev/shm/mox-fuzz-" + std::to_string(getpid()); }
void remove_scratch()
{
    std::remove(scratch_path().c_str());
    std::remove((scratch_path() + ".copy").c_str());
}
} // namespace

std::string write_fuzz_file(const uint8_t *data, size_t size)
{
    static const std::string path = scratch_path();
    static const bool cleanup_registered = std::atexit(remove_scratch) == 0;
    (void)cleanup_registered;
    // Mode "wb" truncates, so a short input leaves no tail of a longer one before it.
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) return path;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    return path;
}
