#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// One field frame: the stage's spawn script, the falling item, the enemies and the collisions.
void runFieldStep(GameState& g, Platform& platform);
void spawnEnemy(GameState& g);

}  // namespace orv
