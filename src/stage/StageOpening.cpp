/*
 * Recognises the moment before a stage or boss practice begins, purely from GameState and without
 * changing it; both tests rely on savedStageFrame still being 0.
 */
#include "stage/StageOpening.h"

namespace orv {

// Accepts chapters 0, 3, 6, 9 and 12; the upper bound rules out 15, which also divides by three.
bool isStageOpening(const GameState& g) {
    // The stage's first dialogue frame notes its frame in savedStageFrame.
    return g.scene == SCENE_STAGE && g.playMode == PLAY_DIALOGUE && g.gameOverActive == 0 &&
           g.chapter % kStepsPerStage == 0 && g.chapter >= 0 &&
           g.chapter <= kStepsPerStage * (kStages - 1) && g.savedStageFrame == 0;
}

// Accepts the boss steps 1, 4, 7, 10 and 13.
bool isBossPracticeOpening(const GameState& g) {
    return g.scene == SCENE_STAGE && g.playMode == PLAY_DIALOGUE && g.gameOverActive == 0 &&
           g.practiceBoss != 0 && g.chapter % kStepsPerStage == 1 && g.chapter >= 1 &&
           g.chapter <= kStepsPerStage * (kStages - 1) + 1 && g.savedStageFrame == 0;
}

}  // namespace orv
