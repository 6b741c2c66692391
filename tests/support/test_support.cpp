/*
 * Gives tests a disposable working directory and the loaded datafiles. A ScratchDir makes its
 * folder, lists it for removal at exit, fills it and enters it; its destructor goes back, deletes
 * the folder and takes it off the list. Relative paths therefore start in the scratch folder while
 * one is alive, whereas repo_path() and load_game_data() go to MOX_ROOT wherever the process
 * stands.
 */
#include "tests/support/test_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <unistd.h>
#include <vector>

#include "level/datafiles.h"

namespace fs = std::filesystem;

namespace mox::test {

namespace {

// The scratch folders alive in this process. A death test's child ends with
// exit() inside the test, where no destructor runs: an exit handler removes
// what it left. A forked child shares the list with its parent but owns none
// of the folders in it, hence the creating process's id.
struct LiveScratch {
    std::string path;
    pid_t owner;
};
std::vector<LiveScratch> &live_scratch_dirs()
{
    // Never destroyed: the exit handler may run after static destructors.
    static auto *dirs = new std::vector<LiveScratch>;
    return *dirs;
}

void remove_live_scratch_dirs()
{
    // The overload taking an error code does not throw on a failed removal; an exception leaving
    // an exit handler would terminate the process.
    std::error_code ignored;
    for (const LiveScratch &dir : live_scratch_dirs())
        if (dir.owner == getpid()) fs::remove_all(dir.path, ignored);
}

void track_scratch_dir(const std::string &path)
{
    // A local static is initialised once, so the handler is registered by the first call only.
    static const bool registered = std::atexit(remove_live_scratch_dirs) == 0;
    (void)registered;
    live_scratch_dirs().push_back({path, getpid()});
}

void untrack_scratch_dir(const std::string &path)
{
    auto &dirs = live_scratch_dirs();
    for (auto it = dirs.begin(); it != dirs.end(); ++it)
        if (it->path == path) {
            dirs.erase(it);
            return;
        }
}

} // namespace

std::string repo_path(const std::string &relative) { return std::string(MOX_ROOT) + "/" + relative; }

ScratchDir::ScratchDir()
{
    char pattern[] = "/tmp/mox-test-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    // Listed before the steps below can fail: if one throws, no destructor runs, and the exit
    // handler is what removes the folder.
    track_scratch_dir(path_);
    previous_ = fs::current_path().string();

    const fs::path data = fs::path(path_) / "data";
    fs::create_directories(data / "saves");
    fs::create_directories(fs::path(path_) / "shots");
    for (const auto &entry : fs::directory_iterator(repo_path("data"))) {
        const std::string name = entry.path().filename().string();
        if (name == "saves" || name == "settings.txt" || name == "ed_settings.txt") continue;
        // Levels are copied because a write through a link would change the repository's own file.
        if (name == "levels")
            fs::copy(entry.path(), data / name, fs::copy_options::recursive);
        else
            fs::create_symlink(entry.path(), data / name);
    }
    fs::current_path(path_);
}

ScratchDir::~ScratchDir()
{
    std::error_code ignored;
    // Leaves the folder before deleting it, so that the process does not stand in a directory that
    // is gone.
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
    untrack_scratch_dir(path_);
}

void ScratchDir::write(const std::string &relative, const std::string &contents) const
{
    const fs::path p = fs::path(path_) / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << contents;
}

std::string ScratchDir::read(const std::string &relative) const
{
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream in(fs::path(path_) / relative, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool load_game_data()
{
    if (player_data) return true;
    for (const char *name : {"d_player", "d_tiles", "d_build_tiles", "d_sounds", "d_backgrounds", "d_system",
                             "d_portraits"})
        if (!fs::exists(repo_path(std::string("data/") + name + ".dat"))) {
            ADD_FAILURE() << "data/" << name << ".dat is missing: build the target mox_data first";
            return false;
        }
    const std::string previous = fs::current_path().string();
    fs::current_path(MOX_ROOT);
    load_game_datafiles();
    fs::current_path(previous);
    return true;
}

} // namespace mox::test
