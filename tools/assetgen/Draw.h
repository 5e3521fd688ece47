#pragma once

#include <vector>

#include "Canvas.h"

// Small helpers over Cairo for the painters: colours, the paths Cairo lacks, gradients and glows.
// Everything else is plain Cairo on Canvas::cr().
namespace orv::gen {

struct Point {
    float x = 0, y = 0;
};

void setColour(cairo_t* cr, Rgb c, double alpha = 1);

// Paths, added to the current path.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0);
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void polygonPath(cairo_t* cr, const std::vector<Point>& points);
// A smooth closed curve through the points (Catmull-Rom turned into Bézier segments).
void smoothClosedPath(cairo_t* cr, const std::vector<Point>& points);
// A smooth open curve through the points.
void smoothOpenPath(cairo_t* cr, const std::vector<Point>& points);

// Fills the current path with `fill`, then strokes it with `outline` of width `width`, and
// clears the path.
void fillOutlined(cairo_t* cr, Rgb fill, Rgb outline, double width);

// Colour stops at even spacing, as a Cairo gradient from (x0, y0) to (x1, y1). The caller owns
// the pattern (cairo_pattern_destroy).
cairo_pattern_t* linearGradient(double x0, double y0, double x1, double y1,
                                const std::vector<Rgb>& stops);
// Colour stops at even spacing, as a Cairo radial gradient from the circle (x0, y0, r0) to the
// circle (x1, y1, r1). The caller owns the pattern.
cairo_pattern_t* radialGradient(double x0, double y0, double r0, double x1, double y1, double r1,
                                const std::vector<Rgb>& stops);
// Fills the whole canvas with a vertical gradient through evenly spaced colours.
void verticalGradient(Canvas& c, const std::vector<Rgb>& stops);
Rgb gradientAt(const std::vector<Rgb>& stops, float t);

// Adds a round glow of light: full strength at the centre, fading to nothing at radius r.
void glow(Canvas& c, double cx, double cy, double r, Rgb colour, double amount = 1);

}  // namespace orv::gen
