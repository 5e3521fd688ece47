#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// One frame of the runner mini-game (SCENE_RUNNER): sky, road, then the run or, after a touch,
// the retry prompt, then the touch test. Reaching frame 4300 goes on to the story after the run.
void runRunnerFrame(GameState& g, Platform& platform);

}  // namespace orv
