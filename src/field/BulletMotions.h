#pragma once

#include "state/GameState.h"

namespace orv {

// The points moving enemy bullets look at this frame: the heroine's centre, and the point
// motion 11 aims at instead (a little above and left of it).
struct AimPoints {
    double centreX, centreY;
    double upperX, upperY;
};

AimPoints aimPoints(const GameState& g);

// Heading and step from the direction vector as it is (not normalised).
void stepAlongDir(Bullet& bullet);
// Heading from the direction vector, step of length `speed` along it.
void stepAlongHeading(Bullet& bullet);

// This frame's change of course of a bullet by its motion kind (t = its age); kinds outside
// 0..11 keep their step.
void applyBulletMotion(Bullet& bullet, const AimPoints& aim);

}  // namespace orv
