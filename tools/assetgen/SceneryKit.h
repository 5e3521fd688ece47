#pragma once

#include <cstdint>
#include <numbers>
#include <vector>

#include "Canvas.h"
#include "Draw.h"
#include "Noise.h"

// Pieces shared by the stage backgrounds. Every place is seen from straight above at night, lit
// from the upper left, so shadows fall down and to the right.
namespace orv::gen {

inline constexpr float kPi = std::numbers::pi_v<float>;

// Where a shadow falls from something of the given size (its radius or half width).
inline Point shadowOffset(float size) {
    return {size * 0.3f, size * 0.4f};
}

float smoothstep(float a, float b, float v);

// A tiling noise field over the whole picture: `across` by `down` lattice cells.
struct NoiseLook {
    int across, down;
    uint32_t seed;
    int octaves = 4;
    // How far, in pixels, each point is pushed about by slower noise before it is looked up, so
    // that shapes swirl instead of lining up with the lattice.
    float swirl = 0;
};

float noiseAt(const Canvas& c, const NoiseLook& look, int x, int y);

// Fills the picture with noise mapped through evenly spaced colours.
void noiseGround(Canvas& c, const NoiseLook& look, const std::vector<Rgb>& stops);

// Ground of a fine grain with broad patches of another colour over it (moss, frost, grass).
struct Ground {
    NoiseLook grain;
    std::vector<Rgb> stops;
    NoiseLook patches;
    Rgb patchColour;
    float patchOpacity;
};
void patchyGround(Canvas& c, const Ground& look);

// A picture-sized mask whose coverage rises from 0 where the noise is `lo` to 1 where it is `hi`.
Canvas noiseMask(const Canvas& c, const NoiseLook& look, float lo, float hi);

// Paints a colour through a mask, within the current clip.
void paintMasked(cairo_t* cr, Rgb colour, const Canvas& mask, double opacity = 1);

// Draws three times, shifted a picture height up and down, so that whatever crosses the top or
// bottom edge comes back in at the other and the picture tiles vertically.
template <typename Draw>
void wrapped(const Canvas& c, Draw draw) {
    for (const int copy : {-1, 0, 1}) {
        cairo_save(c.cr());
        cairo_translate(c.cr(), 0, copy * c.height());
        draw();
        cairo_restore(c.cr());
    }
}

// Like `wrapped`, for a shape drawn from random numbers: every copy draws from the same seed,
// so the three copies are one shape. `draw` takes the generator.
template <typename Draw>
void wrappedShape(const Canvas& c, Rng& rng, Draw draw) {
    const Rng start(rng.next());
    wrapped(c, [&] {
        Rng copy = start;
        draw(copy);
    });
}

// Darkens the ground under a shape: `shape` adds a path, which is filled in black at the given
// strength, moved by the offset.
template <typename Shape>
void castShadow(cairo_t* cr, Point offset, double strength, Shape shape) {
    cairo_save(cr);
    cairo_translate(cr, offset.x, offset.y);
    shape();
    cairo_set_source_rgba(cr, 0, 0, 0, strength);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A soft round shadow, darkest in the middle.
void softShadow(cairo_t* cr, double x, double y, double r, double strength);

// A radial gradient lit from the upper left of a round thing at (x, y) of radius r: light, then
// the body colour, then dark at the far rim. The caller destroys it.
cairo_pattern_t* litFrom(double x, double y, double r, Rgb light, Rgb body, Rgb dark);

// A ragged closed outline round (x, y): `points` radii jittered between lo and hi times r.
std::vector<Point> raggedRing(float x, float y, float r, int points, float lo, float hi, Rng& rng);

struct Foliage {
    Rgb dark, body, light;
};

// The crown of a broad-leaved tree seen from above: a ragged mass with clumps of leaves, with
// its shadow.
void treeCrown(cairo_t* cr, float x, float y, float r, const Foliage& look, Rng& rng);

// A conifer seen from above: a star of drooping branches round a dark centre.
void coniferCrown(cairo_t* cr, float x, float y, float r, const Foliage& look, Rng& rng);

// A rounded rock or stone, shaded and with its shadow.
void rock(cairo_t* cr, float x, float y, float r, Rgb body, Rng& rng);

// A warm pool of light on the ground, as from a lantern or a window.
void lampLight(Canvas& c, float x, float y, float r, Rgb colour, float strength);

// Small scattered specks (pebbles, petals, stars) of random size in a band of x, over the whole
// height; they wrap.
struct Specks {
    int count;
    float left, right, minR, maxR;
    Rgb colour;
    float alpha;
};
void scatterSpecks(Canvas& c, const Specks& look, Rng& rng);

}  // namespace orv::gen
