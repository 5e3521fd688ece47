#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// A screen drawn over the stage, run from inside the stage frame.
using StageOverlay = void (*)(GameState& g, Platform& platform);

// One frame of SCENE_STAGE: background, heroine, field or boss, bomb, score panel, dialogue,
// game over and boss explosion, in that order. `gameOverScreen` runs while the hearts are below
// 0; it lives with the menus, above the stage, so the scene switch hands it in.
void runStageFrame(GameState& g, Platform& platform, StageOverlay gameOverScreen);
void drawStageBackground(GameState& g, Platform& platform);
void drawScorePanel(const GameState& g, Platform& platform);
// Puts the current stage back to its beginning (continue, stage clear).
void restartStage(GameState& g);

}  // namespace orv
