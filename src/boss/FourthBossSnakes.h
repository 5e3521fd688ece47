#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// Launches snakes from the boss during their windows of the timeline and grows every launched
// snake by one segment a frame.
void spawnSnakes(GameState& g);

// Moves and draws every snake: the head flies turned off its target, each body segment chases
// the one before it; a snake vanishes whole when its head leaves the wide area.
void moveSnakes(GameState& g, Platform& platform);

// Every segment slot within 7 pixels of the heroine's centre costs a heart, live or not.
void snakesHitPlayer(GameState& g, Platform& platform);

}  // namespace orv
