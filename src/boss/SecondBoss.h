#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// The second boss's part of a battle frame: movement, volleys, bullets, contact and shots.
void runSecondBoss(GameState& g, Platform& platform);

}  // namespace orv
