#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// One frame of the prompt shown after a failed run: retry from frame 0, or give up and return to
// the title.
void runRetryPrompt(GameState& g, Platform& platform);

}  // namespace orv
