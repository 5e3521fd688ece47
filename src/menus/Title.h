#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// One frame of SCENE_TITLE: the logo and the content warning on the first visit, then the title
// picture with its menu (new game, load, settings, extras, exit).
void runTitleScene(GameState& g, Platform& platform);

}  // namespace orv
