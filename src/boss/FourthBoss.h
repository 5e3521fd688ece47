#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// One frame of the fourth boss: its route, the rope and stone, the volleys, the snakes, and
// the hit tests against the heroine and her shots.
void runFourthBoss(GameState& g, Platform& platform);

}  // namespace orv
