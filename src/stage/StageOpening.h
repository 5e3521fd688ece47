#pragma once

#include "state/GameState.h"

namespace orv {

// True when the game stands before the first frame of a stage: its opening dialogue about to
// begin, as the story, a continue or a loaded game-over save leave it.
bool isStageOpening(const GameState& g);

// True when the game stands before the first frame of a boss practice: the boss's dialogue
// about to begin, as the practice leaves it.
bool isBossPracticeOpening(const GameState& g);

// The opening a replay may start from: a stage's, or a boss practice's.
inline bool isReplayOpening(const GameState& g) {
    return isStageOpening(g) || isBossPracticeOpening(g);
}

}  // namespace orv
