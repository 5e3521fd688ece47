#pragma once

#include "Canvas.h"

namespace orv::gen {

// Score panel, pickups, cursors and other small pieces of the interface.
void paintWindowIcon(Canvas& c, int frame);
void paintHeartPickup(Canvas& c, int frame);
void paintTalismanPickup(Canvas& c, int frame);
void paintPowerUp(Canvas& c, int frame);
void paintMessageWindow(Canvas& c, int frame);
void paintScorePanel(Canvas& c, int frame);
void paintHeartIcon(Canvas& c, int frame);
void paintTalismanIcon(Canvas& c, int frame);
void paintSlowCircle(Canvas& c, int frame);
// Frame d is the digit d.
void paintDigit(Canvas& c, int frame);
void paintGaugeStep(Canvas& c, int frame);
void paintMainShot(Canvas& c, int frame);
void paintSideShot(Canvas& c, int frame);
void paintPageCursor(Canvas& c, int frame);
void paintWaitCursor(Canvas& c, int frame);

// Pieces shared with larger pictures.
void drawHeart(Canvas& c, float cx, float cy, float size, Rgb colour, Rgb outline);
// A paper talisman standing upright in the box, with its red seal marks.
void drawTalisman(Canvas& c, float x, float y, float w, float h, float angle = 0);
void drawTalisman(cairo_t* cr, float x, float y, float w, float h, float angle = 0);

}  // namespace orv::gen
