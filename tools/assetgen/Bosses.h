#pragma once

#include "Canvas.h"

namespace orv::gen {

// The five bosses, three idle frames each, centred in their frames.
void paintFoxSpirit(Canvas& c, int frame);
// Its wings beat with the frames: spread, raised, half open.
void paintBlossomMoth(Canvas& c, int frame);
void paintSunDryad(Canvas& c, int frame);
// Holds the stone's rope in her left hand, which moves 2 pixels a frame.
void paintForestGiant(Canvas& c, int frame);
void paintMoonGoddess(Canvas& c, int frame);

}  // namespace orv::gen
