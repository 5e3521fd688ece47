#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// The first boss's part of a battle frame: movement, volleys, bullets, contact and shots.
void runFirstBoss(GameState& g, Platform& platform);

}  // namespace orv
