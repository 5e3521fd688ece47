#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// Lays the rope from the boss's hand to the stone along a cubic curve that bulges sideways
// while the stone is near, and draws its 50 segments.
void layOutRope(GameState& g, Platform& platform);

// Every rope segment within 9 pixels of the heroine's centre costs a heart.
void ropeHitsPlayer(GameState& g, Platform& platform);

}  // namespace orv
