#pragma once

#include "state/GameState.h"

namespace orv {

// Puts the reader back to the first byte of row 0 with line 1 to fill. The lines are kept.
void resetTextPosition(GameState& g);
// Empties the five lines of the message window.
void clearMessageLines(GameState& g);

}  // namespace orv
