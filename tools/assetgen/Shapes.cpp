/*
 * Describes regions as signed-distance closures with bounding boxes and paints them onto a canvas.
 * Basic shapes build the closure from their measurements; the combining functions copy their
 * inputs' closures into a new one, so a compound shape doesn't need its parts kept alive. Painting
 * goes through eachPixel, which walks the box and samples the distance at pixel centres, and the
 * painters turn that distance into coverage. A box that is too small cuts the shape off, so box
 * and distance must change together.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace orv::gen {

namespace {

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Projects p onto the segment and clamps, so t tells the caller how far along a to b the nearest
// point lies. With a (0,0), b (10,0) and p (13,4), t is clamped from 1.3 to 1 and the distance is
// hypot(3,4) = 5.
float segmentDistance(Point p, Point a, Point b, float& t) {
    const float bax = b.x - a.x, bay = b.y - a.y;
    const float pax = p.x - a.x, pay = p.y - a.y;
    const float len2 = bax * bax + bay * bay;
    // Equal ends would divide by zero; t = 0 treats the segment as the point a.
    t = len2 > 0 ? clamp01((pax * bax + pay * bay) / len2) : 0;
    return std::hypot(pax - bax * t, pay - bay * t);
}

template <typename Cover>
void eachPixel(Canvas& c, const Shape& s, float pad, Cover cover) {
    // The box is widened for the soft edge, then cut to the canvas, so a shape well outside it
    // leaves the loops empty.
    const int x0 = std::max(0, static_cast<int>(std::floor(s.left - pad)));
    const int y0 = std::max(0, static_cast<int>(std::floor(s.top - pad)));
    const int x1 = std::min(c.width() - 1, static_cast<int>(std::ceil(s.right + pad)));
    const int y1 = std::min(c.height() - 1, static_cast<int>(std::ceil(s.bottom + pad)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) cover(x, y, s.distance(x + 0.5f, y + 0.5f));
}

}  // namespace

Shape circle(float cx, float cy, float r) {
    return {cx - r, cy - r, cx + r, cy + r,
            [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }};
}

Shape ellipse(float cx, float cy, float rx, float ry) {
    return ellipse(cx, cy, rx, ry, 0);
}

Shape ellipse(float cx, float cy, float rx, float ry, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    const float reach = std::max(rx, ry);
    return {cx - reach, cy - reach, cx + reach, cy + reach, [=](float x, float y) {
                const float dx = x - cx, dy = y - cy;
                const float u = (dx * c + dy * s) / rx, v = (-dx * s + dy * c) / ry;
                const float k = std::hypot(u, v);
                // Distance estimate: exact on the axes, good enough between them.
                const float grad = std::hypot(u / rx, v / ry);
                // At the centre k and grad are both zero and the estimate would give 0, which
                // means an edge.
                return k == 0 ? -std::min(rx, ry) : (k - 1) * k / std::max(grad, 1e-6f);
            }};
}

Shape rect(float x0, float y0, float x1, float y1, float corner) {
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    // The core is shrunk by the corner radius and the final subtraction grows it back rounded. A
    // 10 by 10 square with corner 2 has half size 3, so its centre gives -3 - 2 = -5.
    const float hx = (x1 - x0) / 2 - corner, hy = (y1 - y0) / 2 - corner;
    return {x0, y0, x1, y1, [=](float x, float y) {
                const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
                const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
                return outside + std::min(std::max(qx, qy), 0.0f) - corner;
            }};
}

Shape capsule(Point a, Point b, float ra, float rb) {
    const float reach = std::max(ra, rb);
    return {std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach, std::max(a.x, b.x) + reach,
            std::max(a.y, b.y) + reach, [=](float x, float y) {
                float t;
                const float d = segmentDistance({x, y}, a, b, t);
                return d - (ra + (rb - ra) * t);
            }};
}

Shape polygon(std::vector<Point> points) {
    // Needs at least one point, as the box starts from the first.
    Shape s{points[0].x, points[0].y, points[0].x, points[0].y, nullptr};
    for (const Point& p : points) {
        s.left = std::min(s.left, p.x);
        s.top = std::min(s.top, p.y);
        s.right = std::max(s.right, p.x);
        s.bottom = std::max(s.bottom, p.y);
    }
    s.distance = [pts = std::move(points)](float x, float y) {
        float best = 1e9f;
        bool inside = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            float t;
            best = std::min(best, segmentDistance({x, y}, pts[j], pts[i], t));
            const Point& a = pts[i];
            const Point& b = pts[j];
            // Even-odd test: each edge crossed to the right of the point flips `inside`. Comparing
            // both ends with the same strict > counts a shared vertex once and skips level edges,
            // which would divide by zero.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside ? -best : best;
    };
    return s;
}

Shape ring(float cx, float cy, float r, float width) {
    const float outer = r + width / 2;
    return {cx - outer, cy - outer, cx + outer, cy + outer,
            [=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - r) - width / 2; }};
}

Shape unite(Shape a, Shape b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom), [da = a.distance, db = b.distance](float x, float y) {
                return std::min(da(x, y), db(x, y));
            }};
}

Shape uniteAll(const std::vector<Shape>& shapes) {
    Shape all = shapes.front();
    for (size_t i = 1; i < shapes.size(); ++i) all = unite(all, shapes[i]);
    return all;
}

Shape intersect(Shape a, Shape b) {
    // Boxes that don't meet give left past right or top past bottom, which eachPixel handles by
    // visiting nothing or only pixels outside the shape.
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom), [da = a.distance, db = b.distance](float x, float y) {
                return std::max(da(x, y), db(x, y));
            }};
}

Shape subtract(Shape a, Shape b) {
    // The capture copies the old closure before the assignment replaces it. The box can stay,
    // since cutting never extends a.
    a.distance = [da = a.distance, db = b.distance](float x, float y) {
        return std::max(da(x, y), -db(x, y));
    };
    return a;
}

Shape grown(Shape s, float d) {
    return {s.left - d, s.top - d, s.right + d, s.bottom + d,
            [f = s.distance, d](float x, float y) { return f(x, y) - d; }};
}

Shape edge(Shape s, float w) {
    s.left -= w;
    s.top -= w;
    s.right += w;
    s.bottom += w;
    s.distance = [f = s.distance, w](float x, float y) { return std::abs(f(x, y)) - w / 2; };
    return s;
}

void fill(Canvas& c, const Shape& s, Rgb colour, float opacity, float softness) {
    eachPixel(c, s, softness, [&](int x, int y, float d) {
        // Coverage is one half on the edge itself. With softness 1 it is full at d = -0.5 and gone
        // at d = 0.5; softness divides, so it must be above zero.
        c.blend(x, y, colour, clamp01(0.5f - d / softness) * opacity);
    });
}

void fill(Canvas& c, const Shape& s, const Paint& paint, float opacity, float softness) {
    eachPixel(c, s, softness, [&](int x, int y, float d) {
        const float cover = clamp01(0.5f - d / softness) * opacity;
        if (cover > 0) c.blend(x, y, paint(x + 0.5f, y + 0.5f), cover);
    });
}

void fillOutlined(Canvas& c, const Shape& s, Rgb colour, Rgb outline, float w) {
    fill(c, grown(s, w), outline);
    fill(c, s, colour);
}

void light(Canvas& c, const Shape& s, Rgb colour, float amount, float softness) {
    eachPixel(c, s, softness, [&](int x, int y, float d) {
        c.addLight(x, y, colour, clamp01(0.5f - d / softness) * amount);
    });
}

}  // namespace orv::gen
