/*
 * Sends one stream of drawing calls to two receivers, record_ first and then screen_. Settings
 * reach both in every case, while pictures, boxes and texts reach screen_ only when shown_ is set,
 * so record_ gets the whole frame either way.
 */
#include "comforts/SceneDrawing.h"

namespace orv {

// Not held back by shown_: screen_ would otherwise miss the change and draw later pictures with an
// old blend.
void SceneDrawing::setBlend(BlendMode mode, int param) {
    record_.setBlend(mode, param);
    screen_.setBlend(mode, param);
}

void SceneDrawing::drawImage(int x, int y, ImageHandle image, bool transparent) {
    record_.drawImage(x, y, image, transparent);
    if (shown_) screen_.drawImage(x, y, image, transparent);
}

void SceneDrawing::drawStretched(int x1, int y1, int x2, int y2, ImageHandle image,
                                 bool transparent) {
    record_.drawStretched(x1, y1, x2, y2, image, transparent);
    if (shown_) screen_.drawStretched(x1, y1, x2, y2, image, transparent);
}

void SceneDrawing::drawRotated(int x, int y, double scale, double angle, ImageHandle image,
                               bool transparent, bool mirrored) {
    record_.drawRotated(x, y, scale, angle, image, transparent, mirrored);
    if (shown_) screen_.drawRotated(x, y, scale, angle, image, transparent, mirrored);
}

void SceneDrawing::drawBox(int x1, int y1, int x2, int y2, Colour colour, bool filled) {
    record_.drawBox(x1, y1, x2, y2, colour, filled);
    if (shown_) screen_.drawBox(x1, y1, x2, y2, colour, filled);
}

// As with the blend, the size and the face below go to both, to keep their fonts in step.
void SceneDrawing::setFontSize(int size) {
    record_.setFontSize(size);
    screen_.setFontSize(size);
}

void SceneDrawing::setFontFace(const char* cp932Name) {
    record_.setFontFace(cp932Name);
    screen_.setFontFace(cp932Name);
}

// The text goes to record_ even when it is not shown, with the same position and colour that
// screen_ would get.
void SceneDrawing::drawText(int x, int y, const char* cp932Text, Colour colour) {
    record_.drawText(x, y, cp932Text, colour);
    if (shown_) screen_.drawText(x, y, cp932Text, colour);
}

}  // namespace orv
