#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// The story hands over to the stage of `chapter` (its opening dialogue comes first).
void enterStageFromStory(GameState& g, Platform& platform);
// A stage dialogue has ended: on to the next stage step (field, boss, or the stage is cleared).
void advanceStageStep(GameState& g, Platform& platform);
// One frame of the in-stage dialogue (PLAY_DIALOGUE).
void runStageDialogue(GameState& g, Platform& platform);

}  // namespace orv
