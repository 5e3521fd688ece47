#pragma once

#include "state/GameState.h"

namespace orv {

// Returns the story, menus and heroine to the start of a new game.
void resetForNewGame(GameState& g);

}  // namespace orv
