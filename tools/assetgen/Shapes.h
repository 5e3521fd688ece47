#pragma once

#include <functional>
#include <vector>

#include "Draw.h"

namespace orv::gen {

// A region given by its signed distance (negative inside, in pixels) and a box that holds it.
struct Shape {
    float left = 0, top = 0, right = 0, bottom = 0;
    std::function<float(float x, float y)> distance;
};

Shape circle(float cx, float cy, float r);
Shape ellipse(float cx, float cy, float rx, float ry);
// Ellipse turned by `angle` radians about its centre.
Shape ellipse(float cx, float cy, float rx, float ry, float angle);
Shape rect(float x0, float y0, float x1, float y1, float corner = 0);
// A stroke from a to b whose radius goes from ra to rb.
Shape capsule(Point a, Point b, float ra, float rb);
inline Shape capsule(Point a, Point b, float r) {
    return capsule(a, b, r, r);
}
Shape polygon(std::vector<Point> points);
Shape ring(float cx, float cy, float r, float width);

Shape unite(Shape a, Shape b);
// The union of one or more shapes.
Shape uniteAll(const std::vector<Shape>& shapes);
Shape intersect(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
// Grows (or, for negative d, shrinks) a shape by d pixels.
Shape grown(Shape s, float d);
// The band of width w along the edge of a shape.
Shape edge(Shape s, float w);

// A colour chosen per point, for gradients and textures.
using Paint = std::function<Rgb(float x, float y)>;

// Covers the shape; `softness` widens the anti-aliased edge (1 = one pixel).
void fill(Canvas& c, const Shape& s, Rgb colour, float opacity = 1, float softness = 1);
void fill(Canvas& c, const Shape& s, const Paint& paint, float opacity = 1, float softness = 1);
// Fills with a dark outline of width w drawn first.
void fillOutlined(Canvas& c, const Shape& s, Rgb colour, Rgb outline, float w = 1);
// Adds light inside the shape, fading over `softness` pixels at the edge.
void light(Canvas& c, const Shape& s, Rgb colour, float amount, float softness = 1);

}  // namespace orv::gen
