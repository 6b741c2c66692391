// Shared helpers for the headless tests.
#pragma once

#include <string>

namespace mox::test {

// Absolute path of a file in the repository ("data/d_tiles.dat").
std::string repo_path(const std::string &relative);

// A fresh temporary folder that becomes the working directory for the life of
// the object, laid out like the repository root: data/ holds links to the
// repository's datafiles and music, copies of its levels, and empty saves/;
// shots/ exists. The previous working directory is restored afterwards.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir &) = delete;
    ScratchDir &operator=(const ScratchDir &) = delete;

    const std::string &path() const { return path_; }
    // Writes a file below the scratch folder, creating its folders.
    void write(const std::string &relative, const std::string &contents) const;
    std::string read(const std::string &relative) const;

private:
    std::string path_;
    std::string previous_;
};

// Loads the game's seven datafiles from the repository's data/ once per test
// program (headless; the colour depth is already 16). False, with a test
// failure, when the asset build has not made them.
bool load_game_data();

} // namespace mox::test
