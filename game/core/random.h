#pragma once

// low + rand() % span: a value from low to low + span - 1. The generator is
// seeded once at start-up.
int random_in_range(int low, int span);
