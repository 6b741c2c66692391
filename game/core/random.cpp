/*
 * Draws from the shared rand() sequence; span must not be zero.
 */
#include "game/core/random.h"

#include <cstdlib>

int random_in_range(int low, int span) { return low + std::rand() % span; }
