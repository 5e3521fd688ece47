#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// One frame of SCENE_PAUSE, opened from a complete story page: resume, save, return to the title
// or leave the game, the last two after a yes/no question.
void runPauseMenu(GameState& g, Platform& platform);

}  // namespace orv
