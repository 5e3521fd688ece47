#pragma once

#include "state/GameState.h"

namespace orv {

// The velocity and scale rule of the enemy's movement kind for this frame (t = its age).
void applyMovementKind(Enemy& enemy);

}  // namespace orv
