#pragma once

#include "platform/Platform.h"
#include "shell/GameState.h"

namespace orv {

// Shots, drawing, movement and blink of the heroine, in that order.
void updatePlayer(GameState& g, Platform& platform);
// Trigger test and one frame of a running talisman bomb.
void runTalismanBomb(GameState& g, Platform& platform);
// A heart lost: back to the start position, 200 frames of invulnerability, sound and rumble.
void applyPlayerHit(GameState& g, Platform& platform);

}  // namespace orv
