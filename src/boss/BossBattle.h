#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// Sets up boss `bossIndex` (0..4) for its battle; the pre-battle dialogue runs next.
void enterBossBattle(GameState& g, int bossIndex);
// One battle frame (PLAY_BOSS).
void runBossBattle(GameState& g, Platform& platform);
// Frames of the boss explosion; `bossExplosion` stays at this once it is over.
constexpr int kBossExplosionFrames = 40;
// One frame of the boss explosion; the stage frame calls it while bossHp is below 1.
void drawBossExplosion(GameState& g, Platform& platform);
void clearBossBullets(GameState& g);

}  // namespace orv
