#pragma once

#include "Canvas.h"

namespace orv::gen {

// The five bosses, three frames each, played 0, 1, 2 in a loop; each drawn about its frame's
// centre, where the battle places its body circles.
// こま, the shrine's stone lion-dog come alive, sitting and facing right.
void paintKoma(Canvas& c, int frame);
// 千歳, spirit of the thousand-year cherry; her petal sleeves spread like wings, 80, 40 and 70
// pixels out from her centre in frames 0, 1 and 2.
void paintChitose(Canvas& c, int frame);
// 木の葉, the village's fox girl, arms folded, one big tail, fox-fires about her.
void paintKonoha(Canvas& c, int frame);
// 千引, oni guardian of the pass; her left hand, holding the rope's end, moves 2 pixels a frame.
void paintChibiki(Canvas& c, int frame);
// 綴, the forgotten moon goddess, a small girl with a big book, her hair trailing far below.
void paintTsuzuri(Canvas& c, int frame);

}  // namespace orv::gen
