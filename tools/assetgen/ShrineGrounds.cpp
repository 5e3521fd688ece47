/*
 * Paints the ground picture of a shrine approach: a flagstone path up the middle, with moss,
 * shrubs, lanterns and cedars beside it and two torii across it. paintShrineGrounds calls the
 * painters from the ground upwards, so later ones cover earlier ones. The random painters share
 * one generator, so adding or removing a draw in one shifts everything placed at random after it.
 * Cairo paths and clips also carry over between calls, so each step must consume its path and undo
 * its clip.
 */
#include <algorithm>

#include "SceneryKit.h"
#include "StageScenes.h"

namespace orv::gen {

namespace {

// The path's edges in pixels. Kerbs, lanterns, moss and torii are placed from them, but the shrubs
// and cedars use x ranges of their own that have to be moved by hand.
constexpr float kPathLeft = 205, kPathRight = 345;
constexpr int kFlagstoneRows = 15;

constexpr Foliage kCedar = {rgb(8, 20, 17), rgb(24, 46, 36), rgb(58, 88, 64)};
constexpr Foliage kAzalea = {rgb(14, 28, 20), rgb(34, 60, 40), rgb(74, 104, 66)};
constexpr Rgb kLanternLight = rgb(255, 165, 85);
constexpr Rgb kVermilion = rgb(150, 38, 36);
constexpr Rgb kTimberBlack = rgb(28, 22, 24);

void gravelAndMoss(Canvas& c, Rng& rng) {
    noiseGround(c, {200, 150, 51, 2}, {rgb(40, 39, 44), rgb(50, 48, 53), rgb(60, 58, 62)});
    scatterSpecks(c, {2500, 0, 800, 0.6f, 1.4f, rgb(120, 116, 112), 0.35f}, rng);
    scatterSpecks(c, {1500, 0, 800, 0.6f, 1.6f, rgb(10, 10, 14), 0.4f}, rng);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Moss keeps to the shade away from the path.
    cairo_rectangle(cr, 0, 0, kPathLeft - 40, c.height());
    // Both rectangles join one clip, leaving 165 to 385 bare. The restore below lifts the clip;
    // without it everything painted later would be confined to the sides.
    cairo_rectangle(cr, kPathRight + 40, 0, c.width(), c.height());
    cairo_clip(cr);
    paintMasked(cr, rgb(36, 52, 34), noiseMask(c, {10, 8, 52, 4}, 0.48f, 0.66f), 0.7);
    paintMasked(cr, rgb(48, 68, 40), noiseMask(c, {20, 15, 53, 3}, 0.55f, 0.72f), 0.5);
    cairo_restore(cr);
}

// Rows of flagstones of uneven widths, with the gravel showing in the joints.
void flagstones(Canvas& c, Rng& rng) {
    cairo_t* cr = c.cr();
    // Dividing the height by the row count makes the last row end exactly at the bottom edge.
    const float rowHeight = static_cast<float>(c.height()) / kFlagstoneRows;
    // The kerb on either side.
    for (const float x : {kPathLeft - 6, kPathRight}) {
        cairo_rectangle(cr, x, 0, 6, c.height());
        setColour(cr, rgb(70, 68, 70));
        cairo_fill(cr);
    }
    for (int row = 0; row < kFlagstoneRows; ++row) {
        const float top = row * rowHeight;
        // Each row starts up to 30 pixels left of the path, so the upright joints don't line up
        // from row to row.
        float x = kPathLeft - rng.range(0, 30);
        while (x < kPathRight) {
            const float w = rng.range(34, 62);
            // The stone is cut to the path and loses 1.5 pixels at each end for the joint. From x
            // = 190 with w = 50 it runs from 206.5 to 238.5.
            const float left = std::max(x, kPathLeft) + 1.5f;
            const float right = std::min(x + w, kPathRight) - 1.5f;
            // Must come before the skip: near the right kerb the remaining sliver has the same
            // width whatever w is, so the loop would never end.
            x += w;
            if (right - left < 6) continue;
            const Rgb stone = mix(rgb(78, 76, 78), rgb(104, 98, 92), rng.unit());
            roundedRectPath(cr, left, top + 1.5f, right - left, rowHeight - 3, 3);
            cairo_pattern_t* shade =
                linearGradient(left, top, right, top + rowHeight,
                               {mix(stone, rgb(150, 146, 140), 0.2f), stone, scaled(stone, 0.7f)});
            cairo_set_source(cr, shade);
            cairo_fill(cr);
            // Cairo holds its own reference to the source, so ours can be released straight after
            // the fill.
            cairo_pattern_destroy(shade);
            // Wear: a few darker blotches on each stone.
            for (int i = 0; i < 3; ++i) {
                ellipsePath(cr, rng.range(left, right), rng.range(top + 4, top + rowHeight - 4),
                            rng.range(3, 9), rng.range(2, 5), rng.range(0, kPi));
                setColour(cr, scaled(stone, 0.8f), 0.35);
                cairo_fill(cr);
            }
        }
    }
}

// A stone lantern seen from above: the pool of light from its fire box, then the square cap with
// its turned-up corners and the jewel on top.
void stoneLantern(Canvas& c, float x, float y) {
    cairo_t* cr = c.cr();
    // Painted before the shadow and cap, so the pool of light lies on the ground beneath them.
    lampLight(c, x, y, 70, kLanternLight, 0.22f);
    const float s = 17;
    // Kept as a lambda because the path is needed twice, once for the shadow and again for the cap
    // itself.
    auto cap = [&] { roundedRectPath(cr, x - s, y - s, 2 * s, 2 * s, 5); };
    castShadow(cr, {9, 13}, 0.5, cap);
    cap();
    cairo_pattern_t* shade = linearGradient(x - s, y - s, x + s, y + s,
                                            {rgb(120, 116, 112), rgb(82, 80, 80), rgb(48, 46, 50)});
    cairo_set_source(cr, shade);
    // Keeps the path so that the outline below can stroke the same shape.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    setColour(cr, rgb(30, 28, 32), 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Ridges running from the jewel to the corners.
    for (const Point corner : {Point{-1, -1}, Point{1, -1}, Point{1, 1}, Point{-1, 1}}) {
        cairo_move_to(cr, x, y);
        // The factor 1.1 carries the ridges to 18.7 pixels, just past the cap's half width of 17,
        // which makes the corners stick out. All four are stroked as one path, so the half-clear
        // colour doesn't build up where they meet.
        cairo_line_to(cr, x + corner.x * s * 1.1f, y + corner.y * s * 1.1f);
    }
    setColour(cr, rgb(40, 38, 42), 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_arc(cr, x, y, 5, 0, 2 * kPi);
    cairo_pattern_t* jewel = litFrom(x, y, 5, rgb(150, 146, 140), rgb(96, 92, 90), rgb(44, 42, 46));
    cairo_set_source(cr, jewel);
    cairo_fill(cr);
    cairo_pattern_destroy(jewel);
    // The light of the fire box shows under the cap's edges.
    glow(c, x + s * 0.2f, y + s * 1.05f, 10, kLanternLight, 0.35);
}

// A torii seen from above and a little from the front: the black top beam with flared ends over
// the vermilion one, and below them the pillars and the tie beam, foreshortened.
void torii(Canvas& c, float y) {
    cairo_t* cr = c.cr();
    const float mid = (kPathLeft + kPathRight) / 2, half = 114;
    const float pillarLeft = kPathLeft - 10, pillarRight = kPathRight + 10;
    // Adds a beam outline around y + dy. The top edge sags between raised ends while the bottom is
    // straight: for thick = 16 the ends rise 14.4 pixels, the middle about 8.4, and the bottom
    // lies 8 below.
    auto topBeam = [&](float dy, float thick) {
        cairo_move_to(cr, mid - half - 8, y + dy - thick * 0.9f);
        cairo_curve_to(cr, mid - half * 0.5f, y + dy - thick * 0.4f, mid + half * 0.5f,
                       y + dy - thick * 0.4f, mid + half + 8, y + dy - thick * 0.9f);
        cairo_line_to(cr, mid + half - 2, y + dy + thick * 0.5f);
        cairo_curve_to(cr, mid + half * 0.5f, y + dy + thick * 0.5f, mid - half * 0.5f,
                       y + dy + thick * 0.5f, mid - half + 2, y + dy + thick * 0.5f);
        cairo_close_path(cr);
    };
    auto pillars = [&] {
        for (const float px : {pillarLeft, pillarRight}) cairo_rectangle(cr, px - 7, y, 14, 34);
    };
    auto tieBeam = [&] {
        cairo_rectangle(cr, pillarLeft - 22, y + 18, pillarRight - pillarLeft + 44, 8);
    };
    // The shadow of the whole gate goes down before any part is painted, so no part is darkened by
    // another's shadow.
    castShadow(cr, {16, 22}, 0.45, [&] {
        topBeam(0, 18);
        pillars();
        tieBeam();
    });
    // Fills the current path and clears it, so each part must be outlined just before its call.
    // The gradient spans x0 to x1, which leaves the left pillar lighter than the right.
    auto vermilion = [&](float x0, float x1) {
        cairo_pattern_t* p =
            linearGradient(x0, 0, x1, 0, {rgb(176, 60, 52), kVermilion, rgb(96, 24, 26)});
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    };
    pillars();
    vermilion(pillarLeft - 7, pillarRight + 7);
    for (const float px : {pillarLeft, pillarRight}) {
        cairo_rectangle(cr, px - 7, y + 30, 14, 4);
        setColour(cr, kTimberBlack);
        cairo_fill(cr);
    }
    tieBeam();
    vermilion(pillarLeft - 22, pillarRight + 22);
    // Reaches down to y + 15, while the black beam painted over it ends at y + 8, so about 7
    // pixels of vermilion stay visible below.
    topBeam(9, 12);
    vermilion(mid - half, mid + half);
    topBeam(0, 16);
    cairo_pattern_t* cap =
        linearGradient(0, y - 14, 0, y + 8, {rgb(84, 76, 78), kTimberBlack, rgb(14, 10, 12)});
    cairo_set_source(cr, cap);
    cairo_fill(cr);
    // The plaque between the beams.
    roundedRectPath(cr, mid - 8, y + 8, 16, 20, 2);
    fillOutlined(cr, rgb(36, 28, 28), rgb(150, 118, 60), 1.5);
}

void cedarsAlongside(Canvas& c, Rng& rng) {
    cairo_t* cr = c.cr();
    for (const auto& [left, right] : {std::pair{-30.0f, 120.0f}, std::pair{430.0f, 580.0f}})
        for (int i = 0; i < 9; ++i) {
            // Position and size are drawn outside the lambda, so they stay the same however often
            // wrappedShape runs it; only the crown's details come from `shape`. The largest radius
            // at the innermost x reaches 176 on the left and 374 on the right, clear of the kerbs.
            const float x = rng.range(left, right), y = rng.range(0, c.height());
            const float r = rng.range(36, 56);
            wrappedShape(c, rng, [&](Rng& shape) { coniferCrown(cr, x, y, r, kCedar, shape); });
        }
}

void shrubsByThePath(Canvas& c, Rng& rng) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < 10; ++i) {
        // Alternating sides gives five shrubs to each.
        const bool left = i % 2 == 0;
        const float x = left ? rng.range(118, 150) : rng.range(400, 432);
        const float y = rng.range(0, c.height()), r = rng.range(12, 20);
        wrappedShape(c, rng, [&](Rng& shape) { treeCrown(cr, x, y, r, kAzalea, shape); });
    }
}

}  // namespace

void paintShrineGrounds(Canvas& c) {
    Rng rng(101);
    gravelAndMoss(c, rng);
    flagstones(c, rng);
    shrubsByThePath(c, rng);
    // Lantern rows fall at y = 75, 225, 375 and 525, which puts the torii at 150 and 450 midway
    // between two rows.
    for (int i = 0; i < 4; ++i)
        for (const float x : {kPathLeft - 40, kPathRight + 40}) stoneLantern(c, x, 75 + i * 150.0f);
    torii(c, 150);
    torii(c, 450);
    // Comes last so that the crowns overlap whatever stands beneath them.
    cedarsAlongside(c, rng);
}

}  // namespace orv::gen
