#pragma once

#include "state/GameState.h"

namespace orv {

// Leaves a menu for the title, which fades in from the next frame and starts a new run.
void returnToTitle(GameState& g);

}  // namespace orv
