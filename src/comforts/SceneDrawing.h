#pragma once

#include "platform/DrawRecorder.h"
#include "platform/Drawing.h"

namespace orv {

// The drawing of one scene frame, kept to be shown again while the scene stands still. Each
// recording starts from the state the one before left in force.
struct RecordedFrame {
    int scene = 0;  // the scene recorded, or 0 for none
    DrawRecorder drawn;
};

// A scene frame's drawing on its way to the screen: every call is recorded, and passed on. A
// frame that will not be shown (`shown` false) is recorded, and the state it leaves passed on,
// but its pictures, boxes and texts are not drawn.
class SceneDrawing : public Drawing {
  public:
    SceneDrawing(Drawing& screen, DrawRecorder& record, bool shown)
        : screen_(screen), record_(record), shown_(shown) {}

    void setBlend(BlendMode mode, int param) override;
    void drawImage(int x, int y, ImageHandle image, bool transparent) override;
    void drawStretched(int x1, int y1, int x2, int y2, ImageHandle image,
                       bool transparent) override;
    void drawRotated(int x, int y, double scale, double angle, ImageHandle image, bool transparent,
                     bool mirrored) override;
    void drawBox(int x1, int y1, int x2, int y2, Colour colour, bool filled) override;
    void setFontSize(int size) override;
    void setFontFace(const char* cp932Name) override;
    void drawText(int x, int y, const char* cp932Text, Colour colour) override;

  private:
    Drawing& screen_;
    DrawRecorder& record_;
    bool shown_;
};

}  // namespace orv
