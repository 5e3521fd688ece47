/*
 * Paints a village seen from above: a lane running down the picture, a second one crossing it,
 * houses on both sides, paddies to the left and vegetable beds to the right. paintVillage is the
 * way in and calls the painters from back to front, so their order decides what covers what. They
 * share the canvas's one cairo context, and those that change its axes or clip put them back. One
 * seeded random generator serves the paddies, roofs and trees in turn.
 */
#include <cmath>

#include "SceneryKit.h"
#include "StageScenes.h"

namespace orv::gen {

namespace {

// The house table and the edges of the fields are written in picture coordinates to fit these
// bounds, so moving a lane means changing those numbers too.
constexpr float kLaneLeft = 235, kLaneRight = 305;
constexpr float kCrossLaneTop = 282, kCrossLaneBottom = 318;
constexpr Rgb kLampLight = rgb(255, 150, 70);
constexpr Rgb kEarth = rgb(62, 54, 48);
constexpr Foliage kGardenTree = {rgb(12, 24, 20), rgb(30, 52, 40), rgb(70, 96, 70)};

// lit colours the upper slope, which becomes the left one when the roof is turned. tiled picks the
// surface pattern and also the thickness of the ridge.
struct RoofLook {
    Rgb lit, shaded, ridge;
    bool tiled;  // clay tiles, else thatch
};

constexpr RoofLook kTiles = {rgb(78, 84, 100), rgb(46, 50, 64), rgb(30, 32, 42), true};
constexpr RoofLook kDarkTiles = {rgb(64, 66, 78), rgb(38, 40, 50), rgb(24, 24, 32), true};
constexpr RoofLook kThatch = {rgb(104, 88, 62), rgb(66, 54, 40), rgb(48, 40, 32), false};

// A gabled roof seen from above, its ridge running along its width. Drawn rotated a quarter turn
// the ridge runs down the picture and the lit slope faces left, still toward the light.
void gableRoof(Canvas& c, float x, float y, float w, float h, bool ridgeDown, const RoofLook& look,
               Rng& rng) {
    cairo_t* cr = c.cr();
    castShadow(cr, {10, 13}, 0.5, [&] { cairo_rectangle(cr, x, y, w, h); });
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    if (ridgeDown) {
        // The turn sends local up to picture left, and swapping the sides makes up for it: a 78 by
        // 100 house is drawn 100 wide and 78 high and lands 78 wide and 100 high again. With the
        // origin at its middle, the roof stays on its footprint.
        cairo_rotate(cr, -kPi / 2);
        std::swap(w, h);
    }
    const float left = -w / 2, top = -h / 2;
    // The two slopes, each darker toward its eave.
    cairo_rectangle(cr, left, top, w, h / 2);
    cairo_pattern_t* lit = linearGradient(0, top, 0, 0, {scaled(look.lit, 0.85f), look.lit});
    cairo_set_source(cr, lit);
    cairo_fill(cr);
    // Cairo holds its own reference to the current source, so this gives up only the one held
    // here.
    cairo_pattern_destroy(lit);
    cairo_rectangle(cr, left, 0, w, h / 2);
    cairo_pattern_t* shaded =
        linearGradient(0, 0, 0, h / 2, {look.shaded, scaled(look.shaded, 0.75f)});
    cairo_set_source(cr, shaded);
    cairo_fill(cr);
    cairo_pattern_destroy(shaded);
    cairo_set_line_width(cr, 1);
    if (look.tiled) {
        // Rows of round tiles running from ridge to eave, and the courses across them.
        for (float tx = left + 2; tx < left + w; tx += 4) {
            cairo_move_to(cr, tx, top + 1);
            cairo_line_to(cr, tx, top + h - 1);
        }
        setColour(cr, rgb(0, 0, 0), 0.45);
        cairo_stroke(cr);
        for (float ty = top + 6; ty < top + h; ty += 6) {
            cairo_move_to(cr, left, ty);
            cairo_line_to(cr, left + w, ty);
        }
        setColour(cr, rgb(255, 255, 255), 0.08);
        cairo_stroke(cr);
    } else {
        // Thatch: bundles of straw combed toward the eaves.
        for (int i = 0; i < static_cast<int>(w * h / 18); ++i) {
            // One straw for each 18 square units: a 68 by 52 roof gets 3536 / 18, cut down to 196.
            // Tiled roofs take nothing from rng.
            const float sx = rng.range(left, left + w), sy = rng.range(top, top + h);
            // Negative y is the lit slope, so straws on both slopes run away from the ridge.
            const float dir = sy < 0 ? -1 : 1;
            cairo_move_to(cr, sx, sy);
            cairo_line_to(cr, sx + rng.range(-1, 1), sy + dir * rng.range(4, 9));
        }
        setColour(cr, rgb(20, 14, 8), 0.3);
        cairo_stroke(cr);
    }
    // The ridge with its end tiles, and the eaves' edge.
    cairo_move_to(cr, left + 2, 0);
    cairo_line_to(cr, left + w - 2, 0);
    setColour(cr, look.ridge);
    cairo_set_line_width(cr, look.tiled ? 5 : 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, left + 3, -1.5);
    cairo_line_to(cr, left + w - 3, -1.5);
    setColour(cr, look.lit, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The eaves' edge: a lit rim on the side of the light, a dark one on the far side.
    cairo_rectangle(cr, left + 2, top + 2, w - 4, h - 4);
    setColour(cr, rgb(0, 0, 0), 0.25);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_rectangle(cr, left + 0.5, top + 0.5, w - 1, h - 1);
    setColour(cr, rgb(10, 10, 16), 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Undoes the shift, the turn, the line width and the round caps, which would otherwise carry
    // over into the next painter.
    cairo_restore(cr);
}

// A paper lantern hanging from the eaves: a glowing ball with its ribs and the light it throws.
void paperLantern(Canvas& c, float x, float y) {
    cairo_t* cr = c.cr();
    lampLight(c, x, y, 48, kLampLight, 0.2f);
    wrapped(c, [&] {
        ellipsePath(cr, x, y, 4.5, 5.5);
        cairo_pattern_t* paper =
            litFrom(x, y, 5.5, rgb(255, 214, 150), rgb(230, 120, 60), rgb(150, 50, 30));
        cairo_set_source(cr, paper);
        cairo_fill(cr);
        cairo_pattern_destroy(paper);
        for (const float dy : {-2.0f, 0.0f, 2.0f}) {
            cairo_move_to(cr, x - 4, y + dy);
            cairo_line_to(cr, x + 4, y + dy);
        }
        setColour(cr, rgb(120, 40, 24), 0.5);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    });
}

// Flooded rice paddies between raised paths, the night sky in their water and rows of young rice.
void paddies(Canvas& c, float left, float right, Rng& rng) {
    cairo_t* cr = c.cr();
    const int rows = 5;
    const float cellH = static_cast<float>(c.height()) / rows;
    // As many columns as fit at 70 units or more, but at least one, since the next line divides by
    // it: 0 to 140 gives two cells of 70.
    const int across = std::max(1, static_cast<int>((right - left) / 70));
    const float cellW = (right - left) / across;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < across; ++col) {
            const float x = left + col * cellW + 4, y = row * cellH + 4, w = cellW - 8,
                        h = cellH - 8;
            if (y + 4 > kCrossLaneTop - 6 && y < kCrossLaneBottom + 6) continue;
            roundedRectPath(cr, x, y, w, h, 4);
            cairo_pattern_t* water = linearGradient(
                x, y, x + w * 0.4f, y + h, {rgb(38, 44, 60), rgb(24, 30, 42), rgb(18, 22, 32)});
            cairo_set_source(cr, water);
            cairo_fill(cr);
            cairo_pattern_destroy(water);
            // Rows of seedlings.
            for (float ry = y + 6; ry < y + h - 3; ry += 11)
                for (float rx = x + 5 + rng.range(0, 3); rx < x + w - 3; rx += 8) {
                    cairo_arc(cr, rx, ry, 1.3, 0, 2 * kPi);
                    // Without a new sub-path cairo would join each dot to the next with a line,
                    // and the fill would take in the gaps.
                    cairo_new_sub_path(cr);
                }
            setColour(cr, rgb(62, 90, 54), 0.8);
            cairo_fill(cr);
        }
}

// Rows of vegetables in dark soil.
void vegetableBeds(Canvas& c, float left, float right) {
    cairo_t* cr = c.cr();
    for (float y = 4; y < c.height(); y += 14) {
        // Keeps a margin around the cross lane: the beds that would start at 270, 284, 298 and 312
        // are skipped, so the last one above ends at 264 and the next begins at 326.
        if (y + 10 > kCrossLaneTop - 4 && y < kCrossLaneBottom + 4) continue;
        roundedRectPath(cr, left, y, right - left, 8, 4);
        setColour(cr, rgb(40, 34, 28));
        cairo_fill(cr);
        for (float x = left + 5; x < right - 3; x += 9) {
            cairo_arc(cr, x, y + 4, 3, 0, 2 * kPi);
            cairo_new_sub_path(cr);
        }
        setColour(cr, rgb(52, 76, 46));
        cairo_fill(cr);
    }
}

// The tea house's bench by the lane, under its red parasol.
void teaHouseBench(Canvas& c, float x, float y) {
    cairo_t* cr = c.cr();
    castShadow(cr, {6, 8}, 0.5, [&] { cairo_rectangle(cr, x - 8, y - 30, 16, 60); });
    cairo_rectangle(cr, x - 8, y - 30, 16, 60);
    fillOutlined(cr, rgb(150, 40, 40), rgb(70, 20, 20), 1);
    const float px = x - 14, py = y - 8, r = 26;
    softShadow(cr, px + 10, py + 13, r, 0.5);
    cairo_arc(cr, px, py, r, 0, 2 * kPi);
    cairo_pattern_t* cloth =
        litFrom(px, py, r, rgb(196, 72, 64), rgb(150, 40, 40), rgb(80, 18, 22));
    cairo_set_source(cr, cloth);
    cairo_fill(cr);
    cairo_pattern_destroy(cloth);
    for (int i = 0; i < 12; ++i) {
        // Twelve ribs, 30 degrees apart.
        const float a = i * kPi / 6;
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px + std::cos(a) * r, py + std::sin(a) * r);
    }
    setColour(cr, rgb(60, 14, 16), 0.4);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_arc(cr, px, py, 3, 0, 2 * kPi);
    setColour(cr, rgb(40, 20, 16));
    cairo_fill(cr);
}

void lanes(Canvas& c) {
    cairo_t* cr = c.cr();
    // The clip set below lasts until the state is restored; without this pair the later painters
    // could draw on the lanes alone.
    cairo_save(cr);
    cairo_rectangle(cr, kLaneLeft, 0, kLaneRight - kLaneLeft, c.height());
    // Both rectangles run the same way round, so under cairo's default winding rule the crossing
    // counts as inside and the clip is their union.
    cairo_rectangle(cr, 0, kCrossLaneTop, c.width(), kCrossLaneBottom - kCrossLaneTop);
    cairo_clip(cr);
    paintMasked(cr, kEarth, noiseMask(c, {160, 120, 301, 2}, 0.0f, 1.0f), 1);
    setColour(cr, rgb(46, 40, 36), 0.5);
    cairo_paint(cr);
    // Wheel ruts down the lane.
    for (const float x : {kLaneLeft + 22, kLaneRight - 22}) {
        cairo_rectangle(cr, x - 2, 0, 4, c.height());
        setColour(cr, rgb(0, 0, 0), 0.15);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// x, y, w and h give the footprint as it lies in the picture, whichever way the ridge runs;
// gableRoof does the swapping. look points to one of the constants above, so nothing here owns it.
struct House {
    float x, y, w, h;
    bool ridgeDown;
    const RoofLook* look;
};

// The houses along both sides of the lane, a lantern at each door.
void houses(Canvas& c, Rng& rng) {
    const std::vector<House> row = {
        {150, 10, 78, 100, true, &kTiles},        {150, 122, 78, 90, false, &kDarkTiles},
        {160, 222, 68, 52, true, &kThatch},       {150, 328, 78, 120, true, &kTiles},
        {150, 458, 78, 80, false, &kDarkTiles},   {164, 546, 64, 48, true, &kThatch},
        {312, 20, 110, 84, false, &kDarkTiles},   {312, 114, 96, 96, true, &kTiles},
        {320, 220, 80, 54, false, &kThatch},      {312, 330, 100, 64, false, &kTiles},
        {312, 404, 118, 104, false, &kDarkTiles}, {312, 520, 90, 74, true, &kTiles},
    };
    for (const House& h : row) {
        // Lamplight from the door spills onto the lane.
        const bool west = h.x < kLaneLeft;
        // The west houses all end at x = 228, which puts their door light at 232, just short of
        // the lane at 235.
        const float doorX = west ? h.x + h.w + 4 : h.x - 4, doorY = h.y + h.h * 0.5f;
        lampLight(c, doorX, doorY, 40, kLampLight, 0.12f);
        wrappedShape(c, rng, [&](Rng& straw) {
            gableRoof(c, h.x, h.y, h.w, h.h, h.ridgeDown, *h.look, straw);
        });
    }
    // Every second entry gets a lantern, three on each side. They have a pass of their own so that
    // no roof painted later can lie over one.
    for (size_t i = 0; i < row.size(); i += 2) {
        const House& h = row[i];
        const bool west = h.x < kLaneLeft;
        paperLantern(c, west ? h.x + h.w + 5 : h.x - 5, h.y + 12);
    }
}

}  // namespace

void paintVillage(Canvas& c) {
    // A fixed seed repeats the same sequence on each run. The painters draw from it one after
    // another, so one draw more or less in paddies also moves the trees.
    Rng rng(303);
    patchyGround(c, {{100, 75, 302, 3},
                     {rgb(26, 30, 30), rgb(34, 38, 36), rgb(44, 46, 42)},
                     {14, 12, 304, 3},
                     rgb(36, 50, 38),
                     0.6f});
    cairo_t* cr = c.cr();
    paddies(c, 0, 140, rng);
    vegetableBeds(c, 444, 560);
    lanes(c);
    houses(c, rng);
    // Has to follow the houses: the roof at 312, 404 is 118 by 104 and would hide the bench, which
    // covers 312 to 328 by 440 to 500.
    teaHouseBench(c, 320, 470);
    for (int i = 0; i < 8; ++i) {
        // Even trees stand along the seam between the paddies, which end at 140, and the west
        // houses; odd ones between the east houses and the beds, which begin at 444.
        const float x = i % 2 ? rng.range(426, 446) : rng.range(134, 150);
        const float y = rng.range(0, c.height()), r = rng.range(12, 20);
        wrappedShape(c, rng, [&](Rng& shape) { treeCrown(cr, x, y, r, kGardenTree, shape); });
    }
    // Fox fires drifting over the fields.
    for (const Point at : {Point{60, 120}, Point{96, 430}, Point{500, 210}, Point{470, 560}})
        lampLight(c, at.x, at.y, 22, rgb(120, 180, 255), 0.35f);
}

}  // namespace orv::gen
