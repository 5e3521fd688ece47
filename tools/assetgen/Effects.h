#pragma once

#include "Canvas.h"

namespace orv::gen {

// Explosions, the talisman bomb and the fourth boss's rope and stone.
void paintBossExplosion(Canvas& c, int frame);
// The game shows these frames from the last to the first.
void paintEnemyExplosion(Canvas& c, int frame);
void paintTalismanBurst(Canvas& c, int frame);
// The heroine's cut-in, painted in CutIn.cpp.
void paintCutIn(Canvas& c, int frame);
// Card `card` of the four-word spell 悪霊退散 the bomb shows.
void paintSealCard(Canvas& c, int frame, int card);
void paintRope(Canvas& c, int frame);
void paintStone(Canvas& c, int frame);

}  // namespace orv::gen
