/*
 * Helpers that build paths, gradients and light on a Cairo context. The path functions only add to
 * the current path, leaving the caller to fill or stroke it, and both gradient builders space
 * their colours through addStops. verticalGradient and glow paint at once and restore the
 * context's state, while setColour and fillOutlined leave their source and line settings behind.
 */
#include "Draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orv::gen {

constexpr double kPi = std::numbers::pi;

void setColour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    // Without a new sub-path, cairo_arc would draw a line from the current point to the start of
    // the ellipse.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    // The path keeps its shape when the scaling is undone, and a later stroke then has an even
    // width all round.
    cairo_restore(cr);
}

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius is capped at half the shorter side so corners can't overlap: a 10 by 40 box with
    // radius 8 gets 5. The straight sides come from cairo_arc joining each corner to the last.
    const double r = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void polygonPath(cairo_t* cr, const std::vector<Point>& points) {
    if (points.empty()) return;
    cairo_move_to(cr, points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
    cairo_close_path(cr);
}

namespace {

// One Catmull-Rom segment from p1 to p2 as a cubic Bézier.
void curveSegment(cairo_t* cr, Point p0, Point p1, Point p2, Point p3) {
    // Starts at the current point, which must already be p1. Each control point lies a sixth of
    // the distance between the neighbours away: for x values 0, 6, 12, 18 the controls are at 8
    // and 10.
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                   p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
}

}  // namespace

void smoothClosedPath(cairo_t* cr, const std::vector<Point>& points) {
    const size_t n = points.size();
    if (n < 3) return polygonPath(cr, points);
    cairo_move_to(cr, points[0].x, points[0].y);
    // Indices wrap round the ends. Adding n before taking 1 keeps the unsigned value from
    // underflowing: with n = 4 and i = 0 the previous point is 3.
    for (size_t i = 0; i < n; ++i)
        curveSegment(cr, points[(i + n - 1) % n], points[i], points[(i + 1) % n],
                     points[(i + 2) % n]);
    cairo_close_path(cr);
}

void smoothOpenPath(cairo_t* cr, const std::vector<Point>& points) {
    const size_t n = points.size();
    if (n == 0) return;
    cairo_move_to(cr, points[0].x, points[0].y);
    // The end points stand in for their missing neighbours. Writing i + 1 < n gives n - 1
    // segments, so a single point yields only the move.
    for (size_t i = 0; i + 1 < n; ++i)
        curveSegment(cr, points[i == 0 ? 0 : i - 1], points[i], points[i + 1],
                     points[std::min(i + 2, n - 1)]);
}

void fillOutlined(cairo_t* cr, Rgb fill, Rgb outline, double width) {
    setColour(cr, fill);
    // The fill keeps the path for the stroke, which then covers the fill's edge by half the width.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, outline);
    cairo_stroke(cr);
}

namespace {

void addStops(cairo_pattern_t* pattern, const std::vector<Rgb>& stops) {
    for (size_t i = 0; i < stops.size(); ++i) {
        // Three stops land at 0, 0.5 and 1; a lone stop is put at 0 to avoid dividing by zero.
        const double at = stops.size() == 1 ? 0 : static_cast<double>(i) / (stops.size() - 1);
        cairo_pattern_add_color_stop_rgb(pattern, at, stops[i].r, stops[i].g, stops[i].b);
    }
}

}  // namespace

cairo_pattern_t* linearGradient(double x0, double y0, double x1, double y1,
                                const std::vector<Rgb>& stops) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStops(pattern, stops);
    return pattern;
}

cairo_pattern_t* radialGradient(double x0, double y0, double r0, double x1, double y1, double r1,
                                const std::vector<Rgb>& stops) {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1);
    addStops(pattern, stops);
    return pattern;
}

void verticalGradient(Canvas& c, const std::vector<Rgb>& stops) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_pattern_t* pattern = linearGradient(0, 0, 0, c.height(), stops);
    // SOURCE replaces what the canvas held, alpha included, instead of blending over it.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    cairo_pattern_destroy(pattern);
    cairo_restore(cr);
}

// Needs at least one stop. With three stops, t = 0.75 gives pos 1.5, so stops 1 and 2 are mixed by
// 0.5; at t = 1 the index is held at 1 and the weight becomes 1, which keeps i + 1 in range.
Rgb gradientAt(const std::vector<Rgb>& stops, float t) {
    if (stops.size() == 1) return stops[0];
    const float pos = std::clamp(t, 0.0f, 1.0f) * (stops.size() - 1);
    const size_t i = std::min(static_cast<size_t>(pos), stops.size() - 2);
    return mix(stops[i], stops[i + 1], pos - i);
}

void glow(Canvas& c, double cx, double cy, double r, Rgb colour, double amount) {
    if (r <= 0 || amount <= 0) return;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    // A smooth fall-off: strength (1 - d/r)^2 sampled at a few stops.
    for (int i = 0; i <= 8; ++i) {
        const double at = i / 8.0;
        // An amount above 1 widens the full-strength core: with 2, the stop at 0.25 comes to 1.125
        // and is capped at 1.
        const double k = (1 - at) * (1 - at) * amount;
        cairo_pattern_add_color_stop_rgba(pattern, at, colour.r, colour.g, colour.b,
                                          std::min(1.0, k));
    }
    // ADD makes overlapping glows build up brightness.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_source(cr, pattern);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
    cairo_restore(cr);
}

}  // namespace orv::gen
