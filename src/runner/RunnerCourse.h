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
// One frame of an obstacle's way left; it leaves play once far enough off the left edge.
void advanceObstacle(Obstacle& obstacle);
// Whether an active obstacle touches a runner whose sprite's top-left corner is at (x, y).
bool obstacleTouches(const Obstacle& obstacle, int32_t runnerX, int32_t runnerY);
// A touch hides the runner and fails the run.
void testObstacleTouches(GameState& g);
void clearObstacles(GameState& g);

}  // namespace orv
