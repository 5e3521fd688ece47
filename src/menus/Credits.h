#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// One frame of SCENE_CREDITS: the staff roll over the theme, then the epilogue (story chapter 6).
void runCreditsFrame(GameState& g, Platform& platform);

}  // namespace orv
