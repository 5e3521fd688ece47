#pragma once

#include <cairo.h>

#include <memory>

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

// One pixel with premultiplied colour and coverage, channels 0..1.
struct Pixel {
    float r = 0, g = 0, b = 0, a = 0;
};

// A picture being painted: a Cairo image surface (premultiplied 8-bit ARGB), transparent at
// first. Paint with Cairo through `cr()`; pixels can also be read and written one by one for
// textures that are worked out per pixel.
class Canvas {
  public:
    Canvas(int width, int height);
    Canvas(const Canvas& other);
    Canvas& operator=(const Canvas& other);
    Canvas(Canvas&&) = default;
    Canvas& operator=(Canvas&&) = default;

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // The drawing context. Its state (source, transform, clip) persists between calls, so
    // painters that change it wrap their work in cairo_save / cairo_restore.
    cairo_t* cr() const { return cr_.get(); }
    cairo_surface_t* surface() const { return surface_.get(); }

    Pixel at(int x, int y) const;
    void set(int x, int y, Pixel p);
    // Fills every pixel with an opaque colour.
    void clear(Rgb c);
    // Paints another canvas over this one with its top-left corner at (dx, dy).
    void paste(const Canvas& src, int dx, int dy);
    Canvas mirrored() const;

  private:
    uint32_t* row(int y) const;

    int width_, height_;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr_;
};

}  // namespace orv::gen
