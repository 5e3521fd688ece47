#pragma once

#include <cstdint>

namespace orv {

// The runner's height and its jump, apart from the rest of the run so a frame of it can be
// foreseen.
struct RunnerJump {
    int32_t y;         // top edge of the sprite; the road is at 300
    int32_t vy;        // upward speed, pixels per frame
    int32_t airborne;  // 1 from the jump press until landing
};

// One frame of the jump, `pressed` holding the jump key. A jump rises 121 pixels and lands 33
// frames later, passing one frame 15 pixels below the road. Returns whether a jump began.
bool advanceJump(RunnerJump& body, bool pressed);

}  // namespace orv
