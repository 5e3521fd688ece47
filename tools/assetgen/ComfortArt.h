#pragma once

#include "Canvas.h"

namespace orv::gen {

// The mark the message window shows while auto-advance is on: "オート" and a play sign on a small
// dark tag.
void paintAutoAdvanceMark(Canvas& c, int frame);

}  // namespace orv::gen
