#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// Starts a run in stage `stage` (1..5) as the story would hand over to it: its opening dialogue
// comes first.
void startAtStage(GameState& g, Platform& platform, int stage);
// Starts a run at the battle of boss `boss` (1..5) as its stage's field would end at frame
// 6400: the pre-battle dialogue comes first.
void startAtBoss(GameState& g, Platform& platform, int boss);

}  // namespace orv
