#pragma once

#include "Canvas.h"

namespace orv::gen {

// Backgrounds of the five stages, seen from above. Each tiles vertically: two copies scroll
// one above the other, so the top edge continues the bottom edge.
void paintStageBackground(Canvas& c, int frame, int stage);
// The haze drawn over the field at a quarter strength without transparency: dim night air with
// drifts of pale mist; tiles vertically like the backgrounds.
void paintCloudLayer(Canvas& c, int frame);
// The runner's sky; tiles horizontally.
void paintRunnerSky(Canvas& c, int frame);

}  // namespace orv::gen
