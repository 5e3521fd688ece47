/*
 * Draws the shaded parts, strokes, eyes and flame or petal shapes that sprites are built from, and
 * finishes the painted canvas. Painting functions take a callback that adds a path, then fill,
 * clip or stroke it between a cairo save and restore, so colour, width and clip do not leak to the
 * caller. The path helpers add only geometry and leave the painting to whoever called them.
 * Outlining works on finished pixels, so it comes after all the parts.
 */
#include "SpriteKit.h"

#include <vector>

namespace orv::gen {

namespace {

constexpr Rgb kWhite = rgb(255, 255, 255);
constexpr Rgb kShadeTint = rgb(40, 30, 80);

}  // namespace

Rgb lightOf(Rgb c) {
    return mix(c, kWhite, 0.35f);
}

Rgb shadeOf(Rgb c) {
    return mix(scaled(c, 0.72f), kShadeTint, 0.18f);
}

Rgb lineOf(Rgb c) {
    return mix(scaled(c, 0.45f), kSpriteLine, 0.35f);
}

void shadedPart(cairo_t* cr, const PathFn& path, Rgb base, double line) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    double x0, y0, x1, y1;
    // The box is in the caller's current coordinates, so inside a rotated context the light turns
    // with the part.
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    cairo_pattern_t* light = cairo_pattern_create_linear(x0, y0, x1, y1);
    const Rgb hi = lightOf(base), lo = shadeOf(base);
    cairo_pattern_add_color_stop_rgb(light, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(light, 0.4, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(light, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the gradient, so ours can go now.
    cairo_pattern_destroy(light);
    if (line > 0) {
        setColour(cr, lineOf(base));
        cairo_set_line_width(cr, line);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    // cairo_restore does not bring back or clear the path. Without a stroke, the path kept by the
    // fill would otherwise run into the caller's next shape.
    cairo_new_path(cr);
    cairo_restore(cr);
}

void paintInside(cairo_t* cr, const PathFn& within, const PathFn& shape, Rgb colour, double alpha) {
    cairo_save(cr);
    cairo_new_path(cr);
    within(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    shape(cr);
    setColour(cr, colour, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

void strokeLine(cairo_t* cr, const PathFn& path, Rgb colour, double width) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void eye(cairo_t* cr, double x, double y, double rx, double ry, Rgb iris) {
    cairo_save(cr);
    cairo_new_path(cr);
    ellipsePath(cr, x, y, rx, ry);
    setColour(cr, iris);
    cairo_fill(cr);
    // The dark lid reaches from y - ry to y + 0.1 * ry, covering the upper half of the iris; the
    // glint goes on last to stay visible.
    ellipsePath(cr, x, y - ry * 0.45, rx, ry * 0.55);
    setColour(cr, kSpriteLine);
    cairo_fill(cr);
    ellipsePath(cr, x - rx * 0.35, y - ry * 0.25, rx * 0.45, ry * 0.3);
    setColour(cr, kWhite);
    cairo_fill(cr);
    cairo_restore(cr);
}

void flamePath(cairo_t* cr, float cx, float baseY, float r, float height, float sway) {
    // Starts at the tip and goes round by the right. The tip takes the full sway, the shoulders
    // 0.4 of it and the body none, so the flame bends from a still base.
    smoothClosedPath(cr, {{cx + sway, baseY - height},
                          {cx + r * 0.55f + sway * 0.4f, baseY - height * 0.55f},
                          {cx + r, baseY - r * 0.2f},
                          {cx + r * 0.7f, baseY + r * 0.75f},
                          {cx, baseY + r},
                          {cx - r * 0.7f, baseY + r * 0.75f},
                          {cx - r, baseY - r * 0.2f},
                          {cx - r * 0.5f + sway * 0.4f, baseY - height * 0.5f}});
}

void petalPath(cairo_t* cr, float x, float y, float length, float width, float angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -width * 0.7, length * 0.85, -width * 0.75, length,
                   -width * 0.2);
    cairo_line_to(cr, length * 0.86, 0);
    cairo_line_to(cr, length, width * 0.2);
    cairo_curve_to(cr, length * 0.85, width * 0.75, length * 0.3, width * 0.7, 0, 0);
    cairo_close_path(cr);
    // The points are already transformed when added, so the petal keeps its place while the caller
    // strokes it with an unrotated pen.
    cairo_restore(cr);
}

void outlineSilhouette(Canvas& c, Rgb ink) {
    const int w = c.width(), h = c.height();
    // A snapshot taken before any inking. Testing the live canvas would count fresh ink as
    // silhouette and let the outline spread across the row.
    std::vector<char> kept(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) kept[y * w + x] = c.at(x, y).a >= 0.5f;
    auto keptAt = [&](int x, int y) { return c.contains(x, y) && kept[y * w + x]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (kept[y * w + x]) continue;
            if (keptAt(x - 1, y) || keptAt(x + 1, y) || keptAt(x, y - 1) || keptAt(x, y + 1))
                c.set(x, y, {ink.r, ink.g, ink.b, 1});
        }
}

void paintFacing(Canvas& c, bool left, const std::function<void(Canvas&)>& paint) {
    if (!left) {
        paint(c);
        return;
    }
    // The painter must draw on the canvas it is handed, not on a captured `c`, or the mirroring
    // would miss its work.
    Canvas turned(c.width(), c.height());
    paint(turned);
    c.paste(turned.mirrored(), 0, 0);
}

}  // namespace orv::gen
