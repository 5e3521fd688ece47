#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// The falling heart or talisman.
void dropItem(GameState& g);
void moveItem(GameState& g, Platform& platform);
void pickUpItem(GameState& g, Platform& platform);

// The three small pickups of a destroyed enemy.
void releasePowerUps(GameState& g, Platform& platform, int enemySlot);
void movePowerUps(GameState& g, Platform& platform);
void collectPowerUps(GameState& g, Platform& platform);

}  // namespace orv
