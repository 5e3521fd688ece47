#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// The third boss's part of a battle frame: movement, volleys, bullets, contact and shots.
void runThirdBoss(GameState& g, Platform& platform);

}  // namespace orv
