#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

void moveEnemies(GameState& g, Platform& platform);
void animateEnemies(GameState& g);
// Shots against enemies, pickups, enemies and bullets against the heroine, explosions.
void resolveFieldCollisions(GameState& g, Platform& platform);
void drawEnemyExplosion(GameState& g, Platform& platform, int enemySlot);

// An enemy fires, can be shot and hurts on contact only at full size.
inline bool isReady(const Enemy& enemy) {
    return enemy.active == 1 && enemy.scale.isOne();
}

// The point of the heroine every hit test and every aimed bullet uses.
inline double heroineCentreX(const GameState& g) {
    return g.playerX + 19;
}
inline double heroineCentreY(const GameState& g) {
    return g.playerY + 28;
}

}  // namespace orv
