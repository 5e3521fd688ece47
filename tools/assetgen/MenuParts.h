#pragma once

#include "Canvas.h"

namespace orv::gen {

// The small pieces the menus draw over their screens: cursors, selectors and the slider knob.
void paintMenuCursor(Canvas& c, int frame);
void paintYesNoSelector(Canvas& c, int frame);
void paintKnob(Canvas& c, int frame);
void paintGalleryCursor(Canvas& c, int frame);

}  // namespace orv::gen
