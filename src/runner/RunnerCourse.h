#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// The road of the runner: obstacles coming in on a fixed schedule, moving left, and the touch
// test against the runner.

enum ObstacleKind : int32_t { OBSTACLE_HOLE = 1, OBSTACLE_FLYER = 2 };

// Spawns every obstacle the schedule holds for `frame` (two entries at one frame spawn two).
void spawnScheduledObstacles(GameState& g, int32_t frame);
// Draws each obstacle and moves it left; those far enough off the left edge are freed.
void moveObstacles(GameState& g, Platform& platform);
// A touch hides the runner and fails the run.
void testObstacleTouches(GameState& g);
void clearObstacles(GameState& g);

}  // namespace orv
