#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// One frame of the game-over screen over the frozen stage: continue the stage from its
// beginning, save and return to the title, or return to the title. The stage frame runs it while
// the hearts are below 0.
void runGameOverScreen(GameState& g, Platform& platform);

// Puts the stage back to its beginning and leaves for the title, keeping the unlocks gained in
// the run on disk: the game-over screen's return to the title.
void leaveStageForTitle(GameState& g);

}  // namespace orv
