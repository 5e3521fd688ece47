/*
 * Paints a strip of mountain trail seen from above, made to repeat from top to bottom, with a drop
 * on the left and rocks and conifers on the right. Two wandering lines, cliffEdge and pathCentre,
 * place the drop, the trail, the fence and the wayside stones, so these move together when a line
 * is changed. The ground comes first, then the trail and cliff, then standing things, and tree
 * crowns last. One generator runs through most of the painters, so a changed draw or call order
 * alters the later details.
 */
#include <cmath>

#include "SceneryKit.h"
#include "StageScenes.h"

namespace orv::gen {

namespace {

constexpr Rgb kRock = rgb(78, 76, 86);
constexpr Rgb kRope = rgb(150, 130, 92);
constexpr Rgb kPaper = rgb(196, 192, 180);
constexpr Rgb kBib = rgb(150, 42, 40);
constexpr Foliage kPine = {rgb(10, 20, 20), rgb(26, 44, 42), rgb(62, 84, 76)};
constexpr int kFencePosts = 8;

// The cliff's edge and the path wander in whole waves of the picture's height, so they tile.
float cliffEdge(float y, float height) {
    // `t` makes one full turn over the height, and the whole factors 2 and 5 bring both waves back
    // to their start at the bottom. A fractional factor would leave a step at the seam. The edge
    // stays between 73 and 137.
    const float t = y * 2 * kPi / height;
    return 105 + 22 * std::sin(2 * t + 1) + 10 * std::sin(5 * t + 2);
}

float pathCentre(float y, float height) {
    const float t = y * 2 * kPi / height;
    // The centre keeps between 208 and 316, so the trail's left side is never below 178 and stays
    // clear of the cliff's edge, which reaches 137 at most.
    return 262 + 40 * std::sin(t + 2) + 14 * std::sin(3 * t);
}

constexpr float kPathHalf = 30;

// A band that follows a wandering line down the whole picture, from offset `from` to `to` of it.
void bandAlong(cairo_t* cr, float height, float (*line)(float, float), float from, float to) {
    std::vector<Point> near, far;
    // The band runs about 20 pixels past the top and bottom, which keeps its closing ends out of
    // sight.
    for (float y = -20; y <= height + 20; y += 8) {
        near.push_back({line(y, height) + from, y});
        far.push_back({line(y, height) + to, y});
    }
    smoothOpenPath(cr, near);
    // The far side is walked backwards so that the outline goes round the band and does not cross
    // itself. The path is left for the caller to paint.
    for (auto it = far.rbegin(); it != far.rend(); ++it) cairo_line_to(cr, it->x, it->y);
    cairo_close_path(cr);
}

void cracks(Canvas& c, Rng& rng) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < 60; ++i) {
        // The crack is worked out before `wrapped`, so its callback draws the same line each time
        // it runs. Random draws inside it could give copies that do not match across the seam.
        std::vector<Point> line = {{rng.range(100, 600), rng.range(0, c.height())}};
        float angle = rng.range(0, 2 * kPi);
        for (int k = 0; k < 4; ++k) {
            angle += rng.range(-0.8f, 0.8f);
            const float len = rng.range(6, 16);
            line.push_back(
                {line.back().x + std::cos(angle) * len, line.back().y + std::sin(angle) * len});
        }
        wrapped(c, [&] {
            cairo_move_to(cr, line[0].x, line[0].y);
            for (const Point& p : line) cairo_line_to(cr, p.x, p.y);
            setColour(cr, rgb(20, 18, 26), 0.55);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        });
    }
}

// The drop to the left of the cliff's edge: the rock face falling away into the dark, with mist
// rising from below.
void cliff(Canvas& c, Rng& rng) {
    cairo_t* cr = c.cr();
    const float h = c.height();
    // The edge is at most 137, so 400 to its left lies well outside the picture and the whole drop
    // is covered.
    bandAlong(cr, h, cliffEdge, -400, 0);
    setColour(cr, rgb(10, 12, 22));
    cairo_fill(cr);
    bandAlong(cr, h, cliffEdge, -34, 0);
    cairo_pattern_t* face = cairo_pattern_create_linear(60, 0, 130, 0);
    cairo_pattern_add_color_stop_rgb(face, 0, 0.05, 0.05, 0.1);
    cairo_pattern_add_color_stop_rgb(face, 1, 0.2, 0.19, 0.24);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    // Strata down the face.
    for (float y = 0; y < h; y += 5) {
        const float x = cliffEdge(y, h) - rng.range(4, 28);
        const float len = rng.range(5, 14);
        wrapped(c, [&] {
            cairo_move_to(cr, x, y);
            // The lower end keeps 0.8 of the upper end's distance from the edge: a line starting
            // 20 away ends 16 away. The strata thus follow the bends of the cliff.
            cairo_line_to(cr, cliffEdge(y + len, h) - (cliffEdge(y, h) - x) * 0.8f, y + len);
            setColour(cr, rgb(8, 8, 14), 0.5);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        });
    }
    for (int i = 0; i < 10; ++i) {
        const float y = rng.range(0, h), x = rng.range(-10, 70);
        lampLight(c, x, y, rng.range(40, 70), rgb(120, 130, 160), 0.18f);
    }
    // The lip of the edge catches the light.
    std::vector<Point> lip;
    // Drawn after the face, strata and mist, which would otherwise dull this bright line.
    for (float y = -20; y <= h + 20; y += 8) lip.push_back({cliffEdge(y, h), y});
    smoothOpenPath(cr, lip);
    setColour(cr, rgb(110, 106, 116));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void path(Canvas& c, Rng& rng) {
    cairo_t* cr = c.cr();
    const float h = c.height();
    bandAlong(cr, h, pathCentre, -kPathHalf, kPathHalf);
    setColour(cr, rgb(70, 64, 62));
    cairo_fill(cr);
    // A paler band 6 narrower on each side leaves the first one showing as a dark border.
    bandAlong(cr, h, pathCentre, -kPathHalf + 6, kPathHalf - 6);
    setColour(cr, rgb(80, 74, 70));
    cairo_fill(cr);
    // Steps of flat stones set into the way.
    for (float y = 6; y < h; y += 26) {
        // Shifted by up to 8 and at most 20 to each side, a stone reaches 28 from the centre and
        // stays within the trail's 30.
        const float x = pathCentre(y, h) + rng.range(-8, 8);
        const float w = rng.range(26, 40);
        roundedRectPath(cr, x - w / 2, y - 5, w, rng.range(9, 12), 5);
        setColour(cr, rgb(92, 88, 92), 0.45);
        cairo_fill_preserve(cr);
        setColour(cr, rgb(30, 28, 32), 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

// A thick straw rope, its twist drawn as dashes across it.
void ropeStroke(cairo_t* cr, double width) {
    // Strokes the caller's current path three times, as shadow, straw and twist, and uses it up.
    // The ends are cut flat because other caps would lengthen the 2 pixel dashes and close the
    // gaps.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    setColour(cr, rgb(0, 0, 0), 0.4);
    cairo_set_line_width(cr, width + 2);
    cairo_stroke_preserve(cr);
    setColour(cr, kRope);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    const double twist[] = {2, 3};
    cairo_set_dash(cr, twist, 2, 0);
    setColour(cr, rgb(84, 70, 48));
    cairo_stroke(cr);
    // Dashes stay set in the context, and nothing is saved here, so later outlines would come out
    // broken without this.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Zigzag paper streamers hanging from a rope.
void shide(cairo_t* cr, float x, float y) {
    polygonPath(cr, {{x, y},
                     {x + 5, y},
                     {x + 2, y + 6},
                     {x + 7, y + 6},
                     {x + 4, y + 13},
                     {x + 0.5f, y + 13},
                     {x + 3, y + 7},
                     {x - 2, y + 7}});
    fillOutlined(cr, kPaper, rgb(90, 88, 84), 0.6);
}

// Posts along the cliff side of the path with the sacred rope slung between them.
void ropeFence(Canvas& c) {
    cairo_t* cr = c.cr();
    const float h = c.height(), step = h / kFencePosts;
    auto postAt = [&](int i) {
        const float y = i * step;
        return Point{pathCentre(y, h) - kPathHalf - 8, y};
    };
    for (int i = 0; i < kFencePosts; ++i) {
        // The last rope runs to post 8 at the full height, where the trail has the same x as at
        // post 0, so the fence joins up across the seam.
        const Point a = postAt(i), b = postAt(i + 1);
        wrapped(c, [&] {
            cairo_move_to(cr, a.x, a.y);
            // Pulling both handles 7 to the left makes the rope bulge 5.25 toward the drop at its
            // middle, close to where the streamers are hung.
            cairo_curve_to(cr, a.x - 7, a.y + step * 0.3f, b.x - 7, b.y - step * 0.3f, b.x, b.y);
            ropeStroke(cr, 4);
            shide(cr, (a.x + b.x) / 2 - 6, (a.y + b.y) / 2 - 4);
            castShadow(cr, {3, 4}, 0.5, [&] { cairo_rectangle(cr, a.x - 4, a.y - 4, 8, 8); });
            // The post comes after its rope and covers the rope's end.
            cairo_rectangle(cr, a.x - 4, a.y - 4, 8, 8);
            fillOutlined(cr, rgb(96, 76, 56), rgb(40, 30, 24), 1);
        });
    }
}

// The great boulder of the pass, bound with a sacred rope.
void boundBoulder(Canvas& c, float x, float y, Rng& rng) {
    cairo_t* cr = c.cr();
    rock(cr, x, y, 50, kRock, rng);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -0.35);
    cairo_scale(cr, 1, 0.4);
    cairo_arc(cr, 0, 0, 46, 0, kPi);
    // The path survives the restore while the squash does not, so the rope is stroked 7 wide all
    // along the flattened half ring.
    cairo_restore(cr);
    ropeStroke(cr, 7);
    // The streamers follow the rope's tilt: the one at -18 hangs 20.3 below the centre, the one at
    // 24 only 5.6.
    for (const float dx : {-18.0f, 4.0f, 24.0f}) shide(cr, x + dx, y + 14 - dx * 0.35f);
}

// A small stone guardian by the way: round head, a red bib, a pebble offering before it.
void jizo(Canvas& c, float x, float y) {
    cairo_t* cr = c.cr();
    softShadow(cr, x + 5, y + 7, 14, 0.5);
    ellipsePath(cr, x, y + 3, 9, 11);
    cairo_pattern_t* body =
        litFrom(x, y + 3, 11, rgb(130, 128, 132), rgb(90, 88, 94), rgb(44, 42, 50));
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    cairo_arc(cr, x, y - 1, 9, 0.15 * kPi, 0.85 * kPi);
    // The second arc runs backwards along a smaller circle, so the two enclose a crescent. The
    // head is painted afterwards and overlaps its upper part.
    cairo_arc_negative(cr, x, y - 3, 6, 0.8 * kPi, 0.2 * kPi);
    cairo_close_path(cr);
    setColour(cr, kBib);
    cairo_fill(cr);
    cairo_arc(cr, x, y - 4, 6, 0, 2 * kPi);
    cairo_pattern_t* head =
        litFrom(x, y - 4, 6, rgb(150, 148, 150), rgb(100, 98, 104), rgb(50, 48, 56));
    cairo_set_source(cr, head);
    cairo_fill(cr);
    cairo_pattern_destroy(head);
}

// Stones stacked by travellers.
void cairn(Canvas& c, float x, float y, Rng& rng) {
    // The largest stone goes first, and the smaller ones sit 2.5 and 5 higher, on top of it.
    for (const float r : {9.0f, 6.5f, 4.0f}) rock(c.cr(), x, y - (9 - r), r, kRock, rng);
}

}  // namespace

void paintMountainPass(Canvas& c) {
    Rng rng(404);
    // Frost in the hollows of the rock.
    patchyGround(c, {{80, 60, 401, 4},
                     {rgb(42, 42, 52), rgb(54, 53, 62), rgb(66, 64, 72)},
                     {10, 8, 402, 4},
                     rgb(140, 150, 172),
                     0.2f});
    cairo_t* cr = c.cr();
    cracks(c, rng);
    path(c, rng);
    cliff(c, rng);
    ropeFence(c);
    for (int i = 0; i < 14; ++i) {
        const float x = rng.range(370, 580), y = rng.range(0, c.height()), r = rng.range(12, 30);
        const Rgb stone = mix(kRock, rgb(92, 84, 78), rng.unit());
        // Place, size and colour are fixed outside, and the outline uses `shape`, the generator
        // handed to the callback, rather than `rng`.
        wrappedShape(c, rng, [&](Rng& shape) { rock(cr, x, y, r, stone, shape); });
    }
    for (int i = 0; i < 10; ++i) {
        const float y = rng.range(0, c.height());
        // At least 45 from the centre with a radius of at most 10, these stones leave the trail,
        // 30 to each side, open.
        const float x = pathCentre(y, c.height()) + rng.range(45, 90), r = rng.range(5, 10);
        wrappedShape(c, rng, [&](Rng& shape) { rock(cr, x, y, r, kRock, shape); });
    }
    boundBoulder(c, 460, 400, rng);
    // The x is taken from the trail at the same height, so the figure stays beside it if the curve
    // is changed.
    jizo(c, pathCentre(120, c.height()) + 46, 120);
    jizo(c, pathCentre(150, c.height()) + 48, 150);
    cairn(c, pathCentre(520, c.height()) + 50, 520, rng);
    for (int i = 0; i < 6; ++i) {
        const float x = rng.range(480, 580), y = rng.range(0, c.height()), r = rng.range(30, 44);
        wrappedShape(c, rng, [&](Rng& shape) { coniferCrown(cr, x, y, r, kPine, shape); });
    }
}

}  // namespace orv::gen
