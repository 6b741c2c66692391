// The readers take paths, as the programs do: each input is written to a
// private file in memory-backed storage first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Writes data to this process's scratch file and returns its path.
std::string write_fuzz_file(const uint8_t *data, size_t size);
