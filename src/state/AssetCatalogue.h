#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// Loads issued at start-up while asynchronous loading is on: 128 whole pictures, 25 divided
// sheets, 1 software image and 29 sounds. The loading line counts against it.
constexpr int kStartUpLoadRequests = 183;

// Issues every picture load in catalogue order, with the key colour of each group, into the
// handles of `g`; called again after a change of display mode to replace every handle.
void loadAllImages(GameState& g, Platform& platform);
// The fourteen music tracks, then the fifteen sound effects.
void loadAllSounds(GameState& g, Platform& platform);
// Gives every music handle bgmVolume and every effect handle seVolume.
void applyVolumes(const GameState& g, Platform& platform);

}  // namespace orv
