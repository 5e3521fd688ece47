/*
 * Adds glowing spots and strokes of light to a canvas. Both functions use additive blending, so
 * overlapping lights brighten each other, and both restore the cairo state so that later painting
 * blends as before.
 */
#include "Light.h"

#include <algorithm>
#include <numbers>

namespace orv::gen {

void lightSpot(Canvas& c, double cx, double cy, double rx, double ry, double angle, Rgb colour,
               double core, double amount) {
    // A zero radius would make the scale below singular and put the cairo context into an error
    // state.
    if (rx <= 0 || ry <= 0 || amount <= 0) return;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // Scaling turns the unit circle and its gradient into the ellipse, so the stops are fractions
    // of the radius. With core 0.2 they fall at 0, 0.12, 0.2, 0.44, 0.68 and 1.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* pattern = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    const Rgb white{1, 1, 1};
    const Rgb hot = mix(colour, white, 0.55f);
    const auto stop = [&](double at, Rgb colour, double alpha) {
        cairo_pattern_add_color_stop_rgba(pattern, std::clamp(at, 0.0, 1.0), colour.r, colour.g,
                                          colour.b, std::min(1.0, alpha * amount));
    };
    stop(0, white, 1);
    stop(core * 0.6, white, 1);
    stop(core, hot, 1);
    stop(core + (1 - core) * 0.3, colour, 0.85);
    stop(core + (1 - core) * 0.6, colour, 0.3);
    stop(1, colour, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_source(cr, pattern);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
    cairo_restore(cr);
}

void lightStroke(Canvas& c, const std::vector<Point>& points, double width, Rgb colour,
                 double amount) {
    if (points.size() < 2 || amount <= 0) return;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    smoothOpenPath(cr, points);
    // A soft halo under a bright thread.
    setColour(cr, colour, std::min(1.0, 0.35 * amount));
    // The path is kept for a second, narrower pass: width 10 gives a halo of 10 and a thread of 4.
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    setColour(cr, mix(colour, {1, 1, 1}, 0.6f), std::min(1.0, amount));
    cairo_set_line_width(cr, width * 0.4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace orv::gen
