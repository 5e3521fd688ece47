#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// Moves and draws every live bullet of the fifth boss by its kind, then retires those that
// left the field and ages every live slot.
void runFifthBossBullets(GameState& g, Platform& platform);

}  // namespace orv
