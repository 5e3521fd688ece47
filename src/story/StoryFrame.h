#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"
#include "story/TextTable.h"

namespace orv {

// One frame of SCENE_STORY over `table` (the scenario's story in the player's language unless a
// test brings its own): the pause check, the still, the text and the advance keys.
void runStoryFrame(GameState& g, Platform& platform, const TextTable& table);
void runStoryFrame(GameState& g, Platform& platform);

}  // namespace orv
