#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// Stops each of the fourteen music tracks, in order. Sound effects are left alone.
void stopAllMusic(const GameState& g, Platform& platform);

}  // namespace orv
