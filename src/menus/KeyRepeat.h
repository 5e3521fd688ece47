#pragma once

#include <cstdint>

namespace orv {

// Frames a held menu key waits before it acts again.
constexpr int32_t kMenuKeyRepeatFrames = 20;

// One frame of a held menu key that may move the cursor, with the screen's repeat countdown:
// true at once when the countdown is 0 (which reloads it), then once every 21 frames while the
// key stays held. A screen sets the countdown to 0 when no such key is held, so the next press
// acts at once.
inline bool heldKeyActs(int32_t& countdown) {
    if (countdown == 0) {
        countdown = kMenuKeyRepeatFrames;
        return true;
    }
    if (countdown > 0) --countdown;
    return false;
}

}  // namespace orv
