#include "MenuParts.h"

#include "Palette.h"
#include "Shapes.h"

namespace orv::gen {

void paintMenuCursor(Canvas& c, int) {
    const Shape arrow = polygon({{2, 3}, {25, 12}, {2, 21}, {8, 12}});
    fillOutlined(c, arrow, kShrineRed, kInk, 1.2f);
    fill(c, polygon({{6, 7}, {18, 12}, {9, 12}}), rgb(255, 220, 220));
}

void paintYesNoSelector(Canvas& c, int) {
    fill(c, edge(rect(2, 2, c.width() - 2, c.height() - 2, 6), 3), kGold);
    fill(c, edge(rect(2, 2, c.width() - 2, c.height() - 2, 6), 1), rgb(255, 250, 220));
}

void paintKnob(Canvas& c, int) {
    fillOutlined(c, circle(12, 12, 10), kShrineRed, kInk, 1.2f);
    fill(c, circle(12, 12, 5), rgb(255, 240, 230));
    fill(c, circle(9, 9, 2), rgb(255, 255, 255));
}

void paintGalleryCursor(Canvas& c, int) {
    const float w = c.width(), h = c.height();
    fill(c, edge(rect(2, 2, w - 2, h - 2, 4), 4), kGold);
    fill(c, edge(rect(2, 2, w - 2, h - 2, 4), 1.2f), rgb(255, 250, 220));
}

}  // namespace orv::gen
