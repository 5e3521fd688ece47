#pragma once

#include <vector>

namespace orv::gen {

// A colour with channels 0..1.
struct Rgb {
    float r = 0, g = 0, b = 0;
};

constexpr Rgb rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f};
}
Rgb mix(Rgb a, Rgb b, float t);
Rgb scaled(Rgb c, float k);

// One pixel with premultiplied colour and coverage.
struct Pixel {
    float r = 0, g = 0, b = 0, a = 0;
};

// A picture being painted: premultiplied RGBA floats, transparent at first.
class Canvas {
  public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const Pixel& at(int x, int y) const { return pixels_[index(x, y)]; }
    Pixel& at(int x, int y) { return pixels_[index(x, y)]; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Paints colour c over the pixel with the given coverage 0..1.
    void blend(int x, int y, Rgb c, float coverage);
    // Adds light: brightens without covering.
    void addLight(int x, int y, Rgb c, float amount);
    // Fills every pixel with an opaque colour.
    void clear(Rgb c);
    // Paints another canvas over this one with its top-left corner at (dx, dy).
    void paste(const Canvas& src, int dx, int dy);
    Canvas mirrored() const;

  private:
    int index(int x, int y) const { return y * width_ + x; }

    int width_, height_;
    std::vector<Pixel> pixels_;
};

}  // namespace orv::gen
