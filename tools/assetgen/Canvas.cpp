#include "Canvas.h"

#include <algorithm>

namespace orv::gen {

Rgb mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb scaled(Rgb c, float k) {
    return {c.r * k, c.g * k, c.b * k};
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

void Canvas::blend(int x, int y, Rgb c, float coverage) {
    if (!contains(x, y) || coverage <= 0) return;
    coverage = std::min(coverage, 1.0f);
    Pixel& p = at(x, y);
    const float keep = 1 - coverage;
    p.r = c.r * coverage + p.r * keep;
    p.g = c.g * coverage + p.g * keep;
    p.b = c.b * coverage + p.b * keep;
    p.a = coverage + p.a * keep;
}

void Canvas::addLight(int x, int y, Rgb c, float amount) {
    if (!contains(x, y) || amount <= 0) return;
    Pixel& p = at(x, y);
    p.r = std::min(1.0f, p.r + c.r * amount);
    p.g = std::min(1.0f, p.g + c.g * amount);
    p.b = std::min(1.0f, p.b + c.b * amount);
    p.a = std::min(1.0f, p.a + std::max({c.r, c.g, c.b}) * amount);
    p.a = std::max({p.a, p.r, p.g, p.b});
}

void Canvas::clear(Rgb c) {
    std::fill(pixels_.begin(), pixels_.end(), Pixel{c.r, c.g, c.b, 1});
}

void Canvas::paste(const Canvas& src, int dx, int dy) {
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < src.width(); ++x) {
            if (!contains(dx + x, dy + y)) continue;
            const Pixel& s = src.at(x, y);
            Pixel& d = at(dx + x, dy + y);
            const float keep = 1 - s.a;
            d = {s.r + d.r * keep, s.g + d.g * keep, s.b + d.b * keep, s.a + d.a * keep};
        }
    }
}

Canvas Canvas::mirrored() const {
    Canvas out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.at(width_ - 1 - x, y) = at(x, y);
    return out;
}

}  // namespace orv::gen
