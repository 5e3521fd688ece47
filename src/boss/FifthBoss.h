#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// One frame of the fifth boss: its route, the picture and ring volleys, the pixel grid, and the
// hit tests against the heroine and her shots.
void runFifthBoss(GameState& g, Platform& platform);

}  // namespace orv
