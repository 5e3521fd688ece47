#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// Prepares free slots, fires the volleys that are due, then moves and draws every enemy bullet.
void runEnemyBullets(GameState& g, Platform& platform);

}  // namespace orv
