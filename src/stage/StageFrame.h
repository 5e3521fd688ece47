#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// One frame of SCENE_STAGE: background, heroine, field or boss, bomb, score panel, dialogue,
// game over and boss explosion, in that order.
void runStageFrame(GameState& g, Platform& platform);
void drawStageBackground(GameState& g, Platform& platform);
void drawScorePanel(const GameState& g, Platform& platform);
// Puts the current stage back to its beginning (continue, stage clear).
void restartStage(GameState& g);

}  // namespace orv
