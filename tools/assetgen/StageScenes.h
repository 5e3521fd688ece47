#pragma once

#include "Canvas.h"

// The five stage backgrounds, 800 x 600, each tiling vertically. Only the left 550 pixels show
// beside the score panel, so everything worth seeing lies there, and the middle, where most
// bullets fly, stays calm and dim.
namespace orv::gen {

// Stage 1: the approach to the shrine at night: flagstones, torii, stone lanterns, cedars.
void paintShrineGrounds(Canvas& c);
// Stage 2: the old forest of the thousand-year cherry: a stream between roots and trees.
void paintForest(Canvas& c);
// Stage 3: the village at night: roofs, lanes with lanterns, the tea house, fields.
void paintVillage(Canvas& c);
// Stage 4: the mountain pass: a rope-bound path along a cliff, boulders and shrine stones.
void paintMountainPass(Canvas& c);
// Stage 5: above a sea of clouds under the moon.
void paintNightSky(Canvas& c);

}  // namespace orv::gen
