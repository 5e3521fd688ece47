/*
 * Turns drawing calls into work for the render queue: pictures and texts are first resolved to a
 * texture and source rectangle, and nothing is queued when that gives none.
 */
#pragma once

#include "platform/Drawing.h"
#include "platform/sdl/PictureStore.h"
#include "platform/sdl/RenderQueue.h"
#include "platform/sdl/TextRenderer.h"

namespace orv {

// The window back end's drawing: pictures from the store, boxes and texts onto the renderer.
class SdlScreen : public Drawing {
  public:
    SdlScreen(RenderQueue& renderQueue, PictureStore& pictures, TextRenderer& text)
        : renderQueue_(renderQueue), pictures_(pictures), text_(text) {}

    void setBlend(BlendMode mode, int param) override;
    void drawImage(int x, int y, ImageHandle image, bool transparent) override;
    void drawStretched(int x1, int y1, int x2, int y2, ImageHandle image,
                       bool transparent) override;
    // x and y are the centre and angle is in radians: a 40 by 20 picture at scale 2, centred on
    // (100, 100), covers 80 by 40 from (60, 80) before turning.
    void drawRotated(int x, int y, double scale, double angle, ImageHandle image, bool transparent,
                     bool mirrored) override;
    void drawBox(int x1, int y1, int x2, int y2, Colour colour, bool filled) override;
    void setFontSize(int size) override;
    void setFontFace(const char* cp932Name) override;
    void drawText(int x, int y, const char* cp932Text, Colour colour) override;

  private:
    // Not owned: all three must outlive this object.
    RenderQueue& renderQueue_;
    PictureStore& pictures_;
    TextRenderer& text_;
};

}  // namespace orv
