/*
 * Wraps a Cairo image surface and its context for both vector painting and single-pixel access,
 * with small colour helpers beside them. at() and set() reach memory through row(), which first
 * has Cairo finish any pending drawing; set() then reports its change back, so the two ways of
 * painting can be mixed on one picture. The pixel calls do no bounds check, so x and y must lie
 * inside the canvas.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace orv::gen {

namespace {

float unit(uint32_t v, int shift) {
    return ((v >> shift) & 0xFF) / 255.0f;
}

uint32_t byte(float v, int shift) {
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)) << shift;
}

}  // namespace

Rgb mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb scaled(Rgb c, float k) {
    return {c.r * k, c.g * k, c.b * k};
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
               cairo_surface_destroy),
      cr_(cairo_create(surface_.get()), cairo_destroy) {}

Canvas::Canvas(const Canvas& other) : Canvas(other.width_, other.height_) {
    cairo_t* g = cr();
    cairo_save(g);
    cairo_set_operator(g, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(g, other.surface(), 0, 0);
    cairo_paint(g);
    cairo_restore(g);
}

Canvas& Canvas::operator=(const Canvas& other) {
    // The temporary is an rvalue, so this picks the defaulted move assignment and does not call
    // itself again.
    if (this != &other) *this = Canvas(other);
    return *this;
}

uint32_t* Canvas::row(int y) const {
    cairo_surface_flush(surface_.get());
    unsigned char* data = cairo_image_surface_get_data(surface_.get());
    // The stride counts bytes, so it is applied before the cast to 32-bit pixels.
    return reinterpret_cast<uint32_t*>(data + y * cairo_image_surface_get_stride(surface_.get()));
}

Pixel Canvas::at(int x, int y) const {
    const uint32_t v = row(y)[x];
    return {unit(v, 16), unit(v, 8), unit(v, 0), unit(v, 24)};
}

void Canvas::set(int x, int y, Pixel p) {
    const float a = std::clamp(p.a, 0.0f, 1.0f);
    // Premultiplied colour may not exceed its alpha, so each channel is capped: red 0.8 at alpha
    // 0.5 is stored as 0.5.
    row(y)[x] = byte(a, 24) | byte(std::min(p.r, a), 16) | byte(std::min(p.g, a), 8) |
                byte(std::min(p.b, a), 0);
    cairo_surface_mark_dirty_rectangle(surface_.get(), x, y, 1, 1);
}

void Canvas::clear(Rgb c) {
    cairo_t* g = cr();
    cairo_save(g);
    cairo_set_operator(g, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(g, c.r, c.g, c.b);
    cairo_paint(g);
    cairo_restore(g);
}

void Canvas::paste(const Canvas& src, int dx, int dy) {
    cairo_t* g = cr();
    cairo_save(g);
    cairo_set_source_surface(g, src.surface(), dx, dy);
    cairo_paint(g);
    cairo_restore(g);
}

Canvas Canvas::mirrored() const {
    Canvas out(width_, height_);
    cairo_t* g = out.cr();
    cairo_save(g);
    // Together with the scale this maps x to width - x: in a picture 10 wide, column 0 lands in
    // column 9.
    cairo_translate(g, width_, 0);
    cairo_scale(g, -1, 1);
    cairo_set_source_surface(g, surface(), 0, 0);
    cairo_paint(g);
    cairo_restore(g);
    return out;
}

}  // namespace orv::gen
