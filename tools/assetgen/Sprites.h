#pragma once

#include "Canvas.h"

namespace orv::gen {

// Characters of the field and the runner, one frame each: the heroine (Heroine.cpp), the
// enemies (Sprites.cpp), ｚｕ and her obstacles (Runner.cpp).
void paintHeroine(Canvas& c, int frame);
enum class Flame { Red, Blue, Yellow };
void paintFireball(Canvas& c, int frame, Flame flame);
void paintVillager(Canvas& c, int frame);
void paintVillageWoman(Canvas& c, int frame);
void paintWarrior(Canvas& c, int frame);
void paintRunner(Canvas& c, int frame);
void paintRoadHole(Canvas& c, int frame);
void paintCrow(Canvas& c, int frame);

}  // namespace orv::gen
