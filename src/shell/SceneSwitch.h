#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// Runs the handler of `scene` for one frame; any other value runs nothing.
void dispatchScene(GameState& g, Platform& platform);

}  // namespace orv
