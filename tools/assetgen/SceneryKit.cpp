/*
 * Turns tiling noise into grounds and masks, and random numbers into trees, rocks and specks drawn
 * with cairo. A ground overwrites the whole picture, so it goes first; masks, shapes and lights
 * are then laid over it. The shapes share one pattern: build a ragged ring, cast its shadow, then
 * fill the same ring with a gradient lit from the upper left. They draw from the caller's
 * generator, so adding or reordering a random call changes whatever is drawn after it.
 */
#include "SceneryKit.h"

#include <algorithm>
#include <cmath>

namespace orv::gen {

float smoothstep(float a, float b, float v) {
    const float t = std::clamp((v - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Pixels are scaled to lattice units, so the lattice spans the picture exactly and opposite edges
// match. The swirl noise is centred on zero by taking off 0.5, so a swirl of 60 shifts a point by
// up to 30 pixels either way. The two seed offsets keep the sideways and vertical pushes
// independent.
float noiseAt(const Canvas& c, const NoiseLook& look, int x, int y) {
    float fx = x, fy = y;
    if (look.swirl > 0) {
        // The push repeats with the picture, so the result still tiles.
        const float u = x * 6.0f / c.width(), v = y * 5.0f / c.height();
        fx += look.swirl * (tiledNoise(u, v, 6, 5, look.seed + 7, 2) - 0.5f);
        fy += look.swirl * (tiledNoise(u, v, 6, 5, look.seed + 13, 2) - 0.5f);
    }
    return tiledNoise(fx * look.across / c.width(), fy * look.down / c.height(), look.across,
                      look.down, look.seed, look.octaves);
}

// Sets each pixel opaque, replacing what was there. After the stretch a noise value of 0.3 becomes
// 0.14, and values below about 0.22 or above 0.78 land on the end colours.
void noiseGround(Canvas& c, const NoiseLook& look, const std::vector<Rgb>& stops) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            // Value noise gathers round the middle; stretch it so the whole range of colours shows.
            const float n = std::clamp((noiseAt(c, look, x, y) - 0.5f) * 1.8f + 0.5f, 0.0f, 1.0f);
            const Rgb col = gradientAt(stops, n);
            c.set(x, y, {col.r, col.g, col.b, 1});
        }
}

Canvas noiseMask(const Canvas& c, const NoiseLook& look, float lo, float hi) {
    Canvas mask(c.width(), c.height());
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float a = smoothstep(lo, hi, noiseAt(c, look, x, y));
            // Painting through the mask reads its alpha, which holds the coverage; the colour
            // channels carry the same value.
            mask.set(x, y, {a, a, a, a});
        }
    return mask;
}

void patchyGround(Canvas& c, const Ground& look) {
    noiseGround(c, look.grain, look.stops);
    paintMasked(c.cr(), look.patchColour, noiseMask(c, look.patches, 0.5f, 0.68f),
                look.patchOpacity);
}

void paintMasked(cairo_t* cr, Rgb colour, const Canvas& mask, double opacity) {
    cairo_save(cr);
    setColour(cr, colour, opacity);
    // The mask sits at the origin of the current transform, so a translation in force would shift
    // it off the picture it was made for.
    cairo_mask_surface(cr, mask.surface(), 0, 0);
    cairo_restore(cr);
}

// Keeps 80 percent of its strength out to 0.6 of the radius, then fades to nothing exactly at the
// edge of the circle, so no rim shows. The current path should be empty, because an arc joins on
// to an existing point.
void softShadow(cairo_t* cr, double x, double y, double r, double strength) {
    cairo_save(cr);
    cairo_pattern_t* shade = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, strength);
    cairo_pattern_add_color_stop_rgba(shade, 0.6, 0, 0, 0, strength * 0.8);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0);
    cairo_set_source(cr, shade);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    cairo_restore(cr);
}

// The outer circle, 1.25 r wide and slightly off centre, still encloses points up to about 1.1 r
// from (x, y), so ragged outlines stay within the gradient.
cairo_pattern_t* litFrom(double x, double y, double r, Rgb light, Rgb body, Rgb dark) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.45, y - r * 0.5, r * 0.1,
                                                     x - r * 0.1, y - r * 0.1, r * 1.25);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 0.45, body.r, body.g, body.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    return p;
}

// The angles rise steadily through one full turn, so the outline goes round without crossing
// itself. It uses one random number for the turn and one for each point.
std::vector<Point> raggedRing(float x, float y, float r, int points, float lo, float hi, Rng& rng) {
    std::vector<Point> ring;
    const float turn = rng.range(0, 2 * kPi);
    for (int i = 0; i < points; ++i) {
        const float a = turn + i * 2 * kPi / points, d = r * rng.range(lo, hi);
        ring.push_back({x + std::cos(a) * d, y + std::sin(a) * d});
    }
    return ring;
}

namespace {

// Takes over the pattern and destroys it, and uses up the current path. Callers must not touch the
// pattern afterwards and must lay the path again to draw more.
void fillWith(cairo_t* cr, cairo_pattern_t* pattern) {
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

}  // namespace

void treeCrown(cairo_t* cr, float x, float y, float r, const Foliage& look, Rng& rng) {
    const std::vector<Point> outline = raggedRing(x, y, r, 16, 0.8f, 1.05f, rng);
    const Point off = shadowOffset(r);
    castShadow(cr, off, 0.5, [&] { smoothClosedPath(cr, outline); });
    // The shadow's fill consumed its path, so the outline is added again.
    smoothClosedPath(cr, outline);
    fillWith(cr, litFrom(x, y, r, look.body, mix(look.body, look.dark, 0.5f), look.dark));
    // Clumps of leaves, the ones nearer the light drawn last and brightest.
    const int clumps = 8 + rng.below(4);
    std::vector<Point> centres;
    for (int i = 0; i < clumps; ++i) {
        const float a = rng.range(0, 2 * kPi), d = r * rng.range(0.1f, 0.62f);
        centres.push_back({x + std::cos(a) * d, y + std::sin(a) * d});
    }
    // Larger x + y means further to the lower right, so those clumps come first and the upper left
    // ones overlap them.
    std::sort(centres.begin(), centres.end(),
              [](Point p, Point q) { return p.x + p.y > q.x + q.y; });
    for (const Point& at : centres) {
        const float cr2 = r * rng.range(0.24f, 0.36f);
        const std::vector<Point> clump = raggedRing(at.x, at.y, cr2, 12, 0.78f, 1.06f, rng);
        castShadow(cr, {cr2 * 0.15f, cr2 * 0.2f}, 0.25, [&] { smoothClosedPath(cr, clump); });
        smoothClosedPath(cr, clump);
        fillWith(cr,
                 litFrom(at.x, at.y, cr2, look.light, look.body, mix(look.body, look.dark, 0.6f)));
    }
}

void coniferCrown(cairo_t* cr, float x, float y, float r, const Foliage& look, Rng& rng) {
    const int spokes = 9 + rng.below(4);
    std::vector<Point> star;
    const float turn = rng.range(0, 2 * kPi);
    // Two points for each spoke: even ones are tips at 0.85 to 1.05 r, odd ones are notches at
    // 0.55 to 0.65 r.
    for (int i = 0; i < spokes * 2; ++i) {
        const float a = turn + i * kPi / spokes;
        const float d = r * (i % 2 ? rng.range(0.55f, 0.65f) : rng.range(0.85f, 1.05f));
        star.push_back({x + std::cos(a) * d, y + std::sin(a) * d});
    }
    castShadow(cr, shadowOffset(r), 0.5, [&] { smoothClosedPath(cr, star); });
    smoothClosedPath(cr, star);
    fillWith(cr, litFrom(x, y, r, look.light, look.body, look.dark));
    // Tiers of branches nearer the top, each a smaller star, then the dark tip.
    for (const float k : {0.68f, 0.4f}) {
        std::vector<Point> tier;
        // Scales the first star about the centre without new random numbers, so the branches of
        // the tiers line up.
        for (size_t i = 0; i < star.size(); ++i)
            tier.push_back({x + (star[i].x - x) * k, y + (star[i].y - y) * k});
        castShadow(cr, shadowOffset(r * k * 0.5f), 0.3, [&] { smoothClosedPath(cr, tier); });
        smoothClosedPath(cr, tier);
        fillWith(cr, litFrom(x, y, r * k, mix(look.light, look.body, 0.3f * k), look.body,
                             mix(look.body, look.dark, 0.5f)));
    }
    cairo_arc(cr, x, y, r * 0.08f, 0, 2 * kPi);
    setColour(cr, look.dark);
    cairo_fill(cr);
}

void rock(cairo_t* cr, float x, float y, float r, Rgb body, Rng& rng) {
    const std::vector<Point> outline = raggedRing(x, y, r, 7, 0.75f, 1.05f, rng);
    castShadow(cr, shadowOffset(r), 0.45, [&] { smoothClosedPath(cr, outline); });
    smoothClosedPath(cr, outline);
    fillWith(cr, litFrom(x, y, r, mix(body, rgb(255, 255, 255), 0.25f), body, scaled(body, 0.45f)));
    smoothClosedPath(cr, outline);
    setColour(cr, scaled(body, 0.35f), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void lampLight(Canvas& c, float x, float y, float r, Rgb colour, float strength) {
    wrapped(c, [&] { glow(c, x, y, r, colour, strength); });
}

// The random values are drawn before the wrapped copies are made. Drawing them inside would give
// three different specks, and one cut by the top edge would not continue at the bottom.
void scatterSpecks(Canvas& c, const Specks& look, Rng& rng) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < look.count; ++i) {
        const float x = rng.range(look.left, look.right), y = rng.range(0, c.height());
        const float r = rng.range(look.minR, look.maxR), stretch = rng.range(0.6f, 1.0f),
                    angle = rng.range(0, kPi), alpha = look.alpha * rng.range(0.5f, 1.0f);
        wrapped(c, [&] {
            ellipsePath(cr, x, y, r, r * stretch, angle);
            setColour(cr, look.colour, alpha);
            cairo_fill(cr);
        });
    }
}

}  // namespace orv::gen
