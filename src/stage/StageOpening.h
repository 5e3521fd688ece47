#pragma once

#include "state/GameState.h"

namespace orv {

// True when the game stands before the first frame of a stage: its opening dialogue about to
// begin, as the story, a continue or a loaded game-over save leave it.
bool isStageOpening(const GameState& g);

}  // namespace orv
