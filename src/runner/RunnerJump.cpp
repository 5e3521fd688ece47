/*
 * Moves a jump one frame at a time: the height changes by the speed, then the speed drops by one,
 * until the road is reached.
 */
#include "runner/RunnerJump.h"

#include "runner/RunnerLayout.h"

namespace orv {

namespace {

constexpr int32_t kJumpSpeed = 15;

}  // namespace

bool advanceJump(RunnerJump& body, bool pressed) {
    const bool began = pressed && body.airborne == 0;
    if (began) {
        body.vy = kJumpSpeed;
        // Lifts the body off the road; at 300 the test below would land it at once.
        body.y -= 1;
        body.airborne = 1;
    }
    if (body.airborne != 1) return began;
    if (body.y < kRunnerRoadY) {
        body.y -= body.vy;
        body.vy -= 1;
    } else {
        body.vy = 0;
        body.y = kRunnerRoadY;
        body.airborne = 0;
    }
    return began;
}

}  // namespace orv
