#pragma once

// A one-way teleport: standing exactly on the entrance cell carries Mox to the
// exit cell. All four values are cells.
struct Teleport {
    int entrance_x = 0;
    int entrance_y = 0;
    int exit_x = 0;
    int exit_y = 0;
};
