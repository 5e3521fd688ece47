#pragma once

#include <cstdint>

#include "boss/BossVolley.h"
#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// A new bullet of the fourth or fifth boss: the volley's next free slot, with its sound, made
// live at age 0. -1 when the pool is full and the bullet is dropped.
int32_t placeFreshBullet(GameState& g, BossVolley& volley);

// Spawners A, B1, B2, C and D of the fourth boss, in that order, each firing its volley when
// its countdown runs out inside its stretch of the timeline `t`.
void runFourthBossSpawners(GameState& g, Platform& platform, int32_t t);

}  // namespace orv
