/*
 * Paints a forest floor seen from above, with a winding stream, a log across it and trees on both
 * banks, as a picture that repeats from top to bottom. The stream's course comes from two periodic
 * functions of y, which also place the stones, ripples and log and tell the roots which way the
 * water lies. Pieces placed at random heights go through wrapped or wrappedShape. One random
 * generator passes through all the steps in turn, so adding, removing or moving a draw changes
 * everything painted after it.
 */
#include <cmath>

#include "SceneryKit.h"
#include "StageScenes.h"

namespace orv::gen {

namespace {

// Each set of leaf colours runs from dark to light.
constexpr Foliage kOldTree = {rgb(10, 22, 16), rgb(30, 54, 36), rgb(72, 100, 60)};
constexpr Foliage kMossyTree = {rgb(14, 26, 22), rgb(36, 60, 48), rgb(84, 110, 80)};
constexpr Foliage kCherry = {rgb(46, 26, 34), rgb(106, 68, 84), rgb(164, 122, 136)};
constexpr Rgb kBark = rgb(62, 48, 38);
constexpr Rgb kPetal = rgb(190, 146, 160);

// The stream winds down the middle in whole waves of the picture's height, so it tiles.
float streamCentre(float y, float height) {
    const float t = y * 2 * kPi / height;
    // The two waves add up to at most 92, so the centre stays between 193 and 377. Only whole
    // multiples of t keep the course equal at the top and bottom edges.
    return 285 + 70 * std::sin(t + 0.5f) + 22 * std::sin(2 * t + 2);
}

float streamHalfWidth(float y, float height) {
    // Two whole waves per picture height, giving a half width between 26 and 42.
    return 34 + 8 * std::sin(y * 4 * kPi / height + 1);
}

// Leaves a closed outline of the stream as the current path, each side moved outward by widen. A
// negative value narrows it and must stay above -26, the least half width, or the sides would
// cross.
void streamPath(cairo_t* cr, float height, float widen) {
    std::vector<Point> left, right;
    // Starts and ends 20 outside the picture, so the closing edges at both ends are never seen.
    for (float y = -20; y <= height + 20; y += 10) {
        const float mid = streamCentre(y, height), half = streamHalfWidth(y, height) + widen;
        left.push_back({mid - half, y});
        right.push_back({mid + half, y});
    }
    smoothOpenPath(cr, left);
    // The right bank is walked backwards, so the outline goes down one side and up the other
    // without crossing itself.
    for (auto it = right.rbegin(); it != right.rend(); ++it) cairo_line_to(cr, it->x, it->y);
    cairo_close_path(cr);
}

void stream(Canvas& c, Rng& rng) {
    cairo_t* cr = c.cr();
    const float h = c.height();
    // Muddy banks, the water, then a deeper channel in the middle.
    streamPath(cr, h, 9);
    setColour(cr, rgb(40, 34, 28));
    cairo_fill(cr);
    streamPath(cr, h, 0);
    setColour(cr, rgb(20, 40, 44));
    cairo_fill(cr);
    streamPath(cr, h, -14);
    setColour(cr, rgb(15, 32, 38));
    cairo_fill(cr);
    // Stones along the bed, then ripples running with the flow.
    for (int i = 0; i < 12; ++i) {
        const float y = rng.range(0, h);
        // Places the stone's centre within the water, at most 0.9 of the way to either bank.
        const float x = streamCentre(y, h) + streamHalfWidth(y, h) * rng.range(-0.9f, 0.9f);
        const float r = rng.range(4, 9);
        wrappedShape(c, rng, [&](Rng& shape) { rock(cr, x, y, r, rgb(52, 58, 56), shape); });
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 70; ++i) {
        const float y = rng.range(0, h), len = rng.range(14, 34);
        // One share of the half width serves the whole ripple, so it bends and narrows with the
        // stream: 0.5 stays halfway between centre and right bank.
        const float across = rng.range(-0.7f, 0.7f);
        std::vector<Point> ripple;
        for (int k = 0; k <= 4; ++k) {
            const float yy = y + len * k / 4;
            ripple.push_back({streamCentre(yy, h) + streamHalfWidth(yy, h) * across, yy});
        }
        // Drawn before the call, so the ripple looks the same however often wrapped runs the
        // painting code.
        const double alpha = rng.range(0.12f, 0.3f);
        wrapped(c, [&] {
            smoothOpenPath(cr, ripple);
            setColour(cr, rgb(120, 160, 170), alpha);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        });
    }
}

// A root crawling out from under a crown: a bending shape that tapers to its tip, lit along the
// side toward the light.
void root(Canvas& c, Point from, float angle, float length, Rng& rng) {
    cairo_t* cr = c.cr();
    const float bend = rng.range(-0.7f, 0.7f), width = rng.range(12, 17);
    std::vector<Point> left, right;
    Point at = from;
    float heading = angle;
    for (int k = 0; k <= 10; ++k) {
        // The root narrows to a quarter of its width: a width of 16 has a half width of 8 at the
        // start and 2 at the tip.
        const float t = k / 10.0f, half = width * (1 - 0.75f * t) / 2;
        left.push_back({at.x - std::sin(heading) * half, at.y + std::cos(heading) * half});
        right.push_back({at.x + std::sin(heading) * half, at.y - std::cos(heading) * half});
        // Roots wander as they go.
        heading += bend / 10 + rng.range(-0.25f, 0.25f);
        at = {at.x + std::cos(heading) * length / 10, at.y + std::sin(heading) * length / 10};
    }
    // A rounded tip.
    right.back() = {(left.back().x + right.back().x) / 2 + std::cos(heading) * 2,
                    (left.back().y + right.back().y) / 2 + std::sin(heading) * 2};
    // Kept as a function because the outline is needed twice, for the shadow and for the fill.
    auto outline = [&] {
        smoothOpenPath(cr, left);
        for (auto it = right.rbegin(); it != right.rend(); ++it) cairo_line_to(cr, it->x, it->y);
        cairo_close_path(cr);
    };
    wrapped(c, [&] {
        castShadow(cr, {2, 3}, 0.35, outline);
        outline();
        cairo_pattern_t* bark =
            linearGradient(from.x - width, from.y - width, from.x + width, from.y + width,
                           {rgb(84, 70, 56), rgb(52, 42, 34), rgb(34, 28, 24)});
        cairo_set_source(cr, bark);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so this one must be released here.
        cairo_pattern_destroy(bark);
    });
}

// The great trees of both banks, their roots reaching for the stream, and a few cherries.
void trees(Canvas& c, Rng& rng) {
    cairo_t* cr = c.cr();
    const float h = c.height();
    struct Tree {
        float x, y, r;
        const Foliage* look;
    };
    std::vector<Tree> stands;
    // One tree per bank in each seventh of the height, moved by a random amount so that the rows
    // look uneven. Cherries stand at i 1 and 4 on the left and at 2 and 5 on the right.
    for (int i = 0; i < 7; ++i) {
        stands.push_back({rng.range(-20, 90), i * h / 7 + rng.range(0, 40), rng.range(50, 72),
                          i % 3 == 1 ? &kCherry : &kOldTree});
        stands.push_back({rng.range(470, 580), i * h / 7 + rng.range(40, 80), rng.range(50, 72),
                          i % 3 == 2 ? &kCherry : &kMossyTree});
    }
    // All roots are painted before the first crown, so no root lies across a neighbour's leaves.
    for (const Tree& t : stands)
        for (int k = 0; k < 4; ++k) {
            // Mostly toward the water, some along the bank.
            const float toward = t.x < streamCentre(t.y, h) ? 0 : kPi;
            // Roots start under the middle of the crown, so the crown's radius is added to the
            // length to make them show beyond it.
            root(c, {t.x, t.y}, toward + rng.range(-1.1f, 1.1f), t.r + rng.range(30, 75), rng);
        }
    for (const Tree& t : stands)
        wrappedShape(c, rng, [&](Rng& shape) { treeCrown(cr, t.x, t.y, t.r, *t.look, shape); });
}

// An old trunk fallen across the stream, moss on its back.
void fallenLog(Canvas& c, float y) {
    cairo_t* cr = c.cr();
    const float mid = streamCentre(y, c.height());
    const float x0 = mid - 80, x1 = mid + 75, y0 = y - 6, y1 = y + 10;
    auto log = [&] {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1 - 9);
        cairo_line_to(cr, x1 + 2, y1 + 9);
        cairo_line_to(cr, x0 - 2, y0 + 18);
        cairo_close_path(cr);
    };
    castShadow(cr, {5, 8}, 0.5, log);
    log();
    // The shading runs straight down and spans the whole height of the tilted log, from its higher
    // left end to its lower right end.
    cairo_pattern_t* bark =
        linearGradient(0, y0 - 2, 0, y1 + 12, {rgb(112, 94, 72), kBark, rgb(30, 22, 18)});
    cairo_set_source(cr, bark);
    cairo_fill(cr);
    cairo_pattern_destroy(bark);
    // Moss along the top and the cut ends.
    cairo_move_to(cr, x0 + 10, y0 + 4);
    cairo_line_to(cr, x1 - 30, y1 - 6);
    setColour(cr, rgb(60, 86, 50), 0.8);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Each centre is the middle of a cut edge 18 high, which the ellipse's 9 matches.
    for (const Point end : {Point{x0 - 1, y0 + 9}, Point{x1 + 1, y1}}) {
        ellipsePath(cr, end.x, end.y, 3.5, 9, 0.1);
        fillOutlined(cr, rgb(140, 112, 80), rgb(60, 44, 34), 1);
    }
}

}  // namespace

void paintForest(Canvas& c) {
    // A fixed seed, so the layout does not change from run to run.
    Rng rng(202);
    patchyGround(c, {{100, 75, 201, 3},
                     {rgb(20, 28, 20), rgb(30, 40, 27), rgb(42, 48, 31)},
                     {12, 9, 203, 4},
                     rgb(40, 60, 36),
                     0.6f});
    scatterSpecks(c, {1800, 0, 800, 1, 2.5f, rgb(70, 58, 40), 0.45f}, rng);
    // These petals lie on the ground, and the stream painted next covers those in its way.
    scatterSpecks(c, {300, 0, 800, 1, 2.2f, kPetal, 0.25f}, rng);
    stream(c, rng);
    // Follows the stream it crosses and comes before the trees, whose roots and crowns may overlap
    // its ends.
    fallenLog(c, 400);
    trees(c, rng);
    // Petals drifting down from the cherries, on the water too.
    scatterSpecks(c, {160, 0, 560, 1.2f, 2.4f, kPetal, 0.4f}, rng);
}

}  // namespace orv::gen
