#pragma once

#include "Canvas.h"

namespace orv::gen {

// Story stills: picture k is "cg/cg.bmp" for 0 and "cg/cgk.bmp" after it.
inline constexpr int kStillCount = 20;
void paintStill(Canvas& c, int frame, int still);

}  // namespace orv::gen
