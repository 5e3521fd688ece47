#pragma once

#include "platform/Platform.h"
#include "shell/GameState.h"

namespace orv {

void moveEnemies(GameState& g, Platform& platform);
void animateEnemies(GameState& g);
// Shots against enemies, pickups, enemies and bullets against the heroine, explosions.
void resolveFieldCollisions(GameState& g, Platform& platform);
void drawEnemyExplosion(GameState& g, Platform& platform, int enemySlot);

}  // namespace orv
