/*
 * Lays a translucent grey box over part of a menu picture; the back button and the list rows are
 * fixed shapes handed to the one drawing function.
 */
#include "menus/MenuHighlight.h"

#include "platform/Screen.h"

namespace orv {

namespace {

constexpr int kHighlightAlpha = 100;
constexpr Colour kHighlightGrey{200, 200, 200};
constexpr int kRowHeight = 20;

}  // namespace

void drawHighlight(Platform& platform, int x1, int y1, int x2, int y2) {
    // Set first, as the box is drawn with the blend in force.
    platform.setBlend(BLEND_ALPHA, kHighlightAlpha);
    platform.drawBox(x1, y1, x2, y2, kHighlightGrey, true);
}

void drawBackButtonHighlight(Platform& platform) {
    drawHighlight(platform, 595, 557, 779, 586);
}

void drawRowHighlight(Platform& platform, int y) {
    drawHighlight(platform, 0, y, kScreenWidth, y + kRowHeight);
}

}  // namespace orv
