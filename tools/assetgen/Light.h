#pragma once

#include <vector>

#include "Draw.h"

// Light painted additively, for pictures the game draws as light on black: bullets, snakes,
// explosions and sparks.
namespace orv::gen {

// An elliptical spot of light turned by `angle`: white-hot inside `core` (a share of the
// radius), `colour` around it, fading to nothing at the rim.
void lightSpot(Canvas& c, double cx, double cy, double rx, double ry, double angle, Rgb colour,
               double core = 0.35, double amount = 1);
// A streak of light along the points, `width` wide, with round ends.
void lightStroke(Canvas& c, const std::vector<Point>& points, double width, Rgb colour,
                 double amount = 1);

}  // namespace orv::gen
