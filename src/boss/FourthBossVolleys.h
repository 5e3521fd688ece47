#pragma once

#include <cstdint>

#include "platform/Platform.h"
#include "shell/GameState.h"

namespace orv {

// The lowest free slot of the boss pool for a new bullet of the fourth or fifth boss, announced
// with the firing sound; -1 when the pool is full and the bullet is dropped.
int32_t takeSlotForBullet(GameState& g, Platform& platform);

// Slot `slot` as a new live bullet of age 0.
Bullet& startBullet(GameState& g, int32_t slot);

// Spawners A, B1, B2, C and D of the fourth boss, in that order, each firing its volley when
// its countdown runs out inside its stretch of the timeline.
void runFourthBossSpawners(GameState& g, Platform& platform);

}  // namespace orv
