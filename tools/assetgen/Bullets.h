#pragma once

#include "Canvas.h"

namespace orv::gen {

// The ten bullet images of enemies and bosses, keyed on black and drawn as light.
inline constexpr int kBulletKinds = 10;
int bulletSize(int kind);
void paintBullet(Canvas& c, int frame, int kind);
// Segment `frame` of a snake of colour group `group`: 0 is the head, 59 the tip of the tail.
void paintSnakeSegment(Canvas& c, int frame, int group);
// The picture the fifth boss turns into a lattice of bullets: its pure red pixels fire.
void paintBulletPicture(Canvas& c, int frame);
void paintStreak(Canvas& c, int frame);

}  // namespace orv::gen
