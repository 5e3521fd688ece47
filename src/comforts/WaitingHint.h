#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// The logo and the content warning wait for Space with no word on screen; once fully faded in
// and three seconds without a key have passed, a small blinking line says what to press.
struct WaitingHint {
    int idleFrames = 0;
};

// After a frame of the title scene (or any other, which puts the count back). True when it drew
// the line.
bool showWaitingHint(WaitingHint& hint, const GameState& g, Platform& platform, KeySet held);

}  // namespace orv
