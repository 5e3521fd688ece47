#pragma once

#include <cstdint>

namespace orv {

using ImageHandle = int32_t;

// A handle the platform hands out for a load that failed; drawing or playing it does nothing.
constexpr int32_t kInvalidHandle = -1;

enum BlendMode : int32_t { BLEND_NONE = 0, BLEND_ALPHA = 1, BLEND_ADD = 2 };

struct Colour {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Colour&) const = default;
};

// The platform's drawing role: where a frame's pictures, boxes and texts go. The blend setting
// and the font stay in force until the next call that sets them. Strings are code page 932, as
// the game stores its text.
class Drawing {
  public:
    virtual ~Drawing() = default;

    // The parameter runs 0..255, anything above 255 counts as fully opaque and anything below 0
    // as invisible.
    virtual void setBlend(BlendMode mode, int param) = 0;
    // Top-left corner at (x, y).
    virtual void drawImage(int x, int y, ImageHandle image, bool transparent) = 0;
    // Stretched to fill the box from (x1, y1) to (x2, y2), corner to corner.
    virtual void drawStretched(int x1, int y1, int x2, int y2, ImageHandle image,
                               bool transparent) = 0;
    // Centred on (x, y), scaled, turned clockwise by `angle` radians, optionally mirrored.
    virtual void drawRotated(int x, int y, double scale, double angle, ImageHandle image,
                             bool transparent, bool mirrored) = 0;
    // The box from (x1, y1) to (x2, y2), corner to corner.
    virtual void drawBox(int x1, int y1, int x2, int y2, Colour colour, bool filled) = 0;

    // Text with the default font.
    virtual void setFontSize(int size) = 0;
    virtual void setFontFace(const char* cp932Name) = 0;
    virtual void drawText(int x, int y, const char* cp932Text, Colour colour) = 0;
};

}  // namespace orv
