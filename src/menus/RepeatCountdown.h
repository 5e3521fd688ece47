#pragma once

#include <cstdint>

namespace orv {

// Frames a held menu button waits before it acts again. Screens also start their countdown at it,
// so that a button still held from the screen before does not act at once.
constexpr int32_t kMenuRepeatFrames = 20;

// The countdown of a held button, one frame: zero means the button may act.
inline void countDown(int32_t& lock) {
    if (lock > 0) --lock;
}

}  // namespace orv
