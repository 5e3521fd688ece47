#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// One frame of SCENE_HIGH_SCORES: the best score of each stage; confirm leaves for the title.
void runHighScoresFrame(GameState& g, Platform& platform);

}  // namespace orv
