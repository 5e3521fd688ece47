#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// Steers the stone on its 400-pixel tether, draws its fading trail and the stone itself, and
// moves it. The stone is placed once per run of the game and then only ever swings on.
void swingStone(GameState& g, Platform& platform);

}  // namespace orv
