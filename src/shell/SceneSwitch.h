#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// Runs the handler of `scene` for one frame; any other value runs nothing.
void dispatchScene(GameState& g, Platform& platform);

// A scene of a room above the shell (the replay list), handed to the switch as the game starts.
using SceneHandler = void (*)(GameState& g, Platform& platform);
void handOverScene(Scene scene, SceneHandler handler);

}  // namespace orv
