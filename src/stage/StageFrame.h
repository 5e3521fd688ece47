#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// A screen drawn over the stage, run from inside the stage frame.
using StageOverlay = void (*)(GameState& g, Platform& platform);

// The screens over the stage that live above it, with the story and the menus; the scene switch
// hands them in.
struct StageOverlays {
    StageOverlay dialogue;  // while playMode is PLAY_DIALOGUE
    StageOverlay gameOver;  // while the hearts are below 0
};

// One frame of SCENE_STAGE: background, heroine, field or boss, bomb, score panel, dialogue,
// game over and boss explosion, in that order.
void runStageFrame(GameState& g, Platform& platform, const StageOverlays& overlays);
void drawStageBackground(GameState& g, Platform& platform);
void drawScorePanel(const GameState& g, Platform& platform);
// Puts the current stage back to its beginning (continue, stage clear).
void restartStage(GameState& g);

}  // namespace orv
