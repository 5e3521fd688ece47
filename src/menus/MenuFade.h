#pragma once

#include <cstdint>

namespace orv {

// Menu pictures fade in by raising an alpha level a fixed step per frame until it reaches opaque.
constexpr int32_t kOpaque = 255;
constexpr int32_t kMenuFadeStep = 9;  // most screens: 29 frames from 0 to 261
constexpr int32_t kSlowFadeStep = 4;  // the logo and the warning: 64 frames from 0 to 256

// Raises `level` by `step` while it is below opaque. True when it was still below (still fading).
inline bool raiseFade(int32_t& level, int32_t step) {
    if (level >= kOpaque) return false;
    level += step;
    return true;
}

}  // namespace orv
