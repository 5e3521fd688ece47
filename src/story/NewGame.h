#pragma once

#include "state/GameState.h"

namespace orv {

// Returns the story, menus and heroine to the start of a new game.
void resetForNewGame(GameState& g);

// Puts the stage back to its beginning, with the message window's reader and a talisman bomb
// held up by a dialogue: otherwise a stage lost in the frame its boss fell would reopen mid-row
// of the closing dialogue, and the bomb would go off free in the new field.
void rewindStage(GameState& g);

// Ends the practice being played, at its clear, its game over or when the player leaves it:
// its score is kept when it is that practice's best, and the practice menu follows, with a new
// game's start values. Nothing of the run's own records changes.
void endPractice(GameState& g);

}  // namespace orv
