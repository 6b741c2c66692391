// The one idiom for a key that acts once per press, in both programs. The
// latch is an int flag (0 or -1): the action runs on a tick where the key is
// down, the latch is clear and the action is allowed, and sets the latch; a
// tick where the key is up clears it. A press that was not allowed leaves the
// latch clear, so the key acts as soon as it is allowed while still held.
#pragma once

inline bool press_once(int &latch, bool down, bool allowed = true)
{
    if (!down) {
        latch = 0;
        return false;
    }
    if (latch || !allowed) return false;
    latch = -1;
    return true;
}
