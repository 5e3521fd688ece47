#pragma once

#include "platform/Platform.h"

namespace orv {

// The translucent grey box the menus lay over the selected bar or button of their picture. It
// leaves the blend at alpha 100.
void drawHighlight(Platform& platform, int x1, int y1, int x2, int y2);
// The highlight over the back button, at the same place in every extras picture.
void drawBackButtonHighlight(Platform& platform);
// A full-width bar, 20 pixels high, over the list row at `y`.
void drawRowHighlight(Platform& platform, int y);

}  // namespace orv
