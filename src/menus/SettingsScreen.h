#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// One frame of SCENE_SETTINGS: display mode, the two volumes, the text speed, and save and return
// to the title.
void runSettingsScreen(GameState& g, Platform& platform);

}  // namespace orv
