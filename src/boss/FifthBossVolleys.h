#pragma once

#include <cstdint>

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// The row-counter resets, then spawners P1 (picture fan), P2 (ring of 50), P3 (picture
// curtain and maze) and P4 (pixel grid) of the fifth boss, in that order, at timer `t`.
void runFifthBossSpawners(GameState& g, Platform& platform, int32_t t);

}  // namespace orv
