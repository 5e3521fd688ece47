/*
 * Draws the layers and fixtures of menu pictures through cairo: night skies, silhouettes,
 * blossoms, frames, lacquered plates and lettering. paintNight stacks the scenery from back to
 * front, giving each random layer a seed derived from the scene's, while the frame, panel, band,
 * button and heading painters work on their own over whatever the canvas already holds. The
 * functions share the canvas's cairo context, so colours, line widths, transforms and clips are
 * set between a save and a restore. The current path is not part of that saved state: blossomPath
 * relies on this to hand its outline to the caller, who must fill or stroke it. Random pieces
 * depend on the order of their draws, so an added draw shifts what follows from the same
 * generator.
 */
#include "MenuArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "Noise.h"
#include "Palette.h"

namespace orv::gen {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kBark = rgb(38, 22, 32);
constexpr Rgb kLabelRim = rgb(25, 8, 18);
// The cursor picture is 28 x 24; a label starts this far right of its corner.
constexpr double kLabelGap = 36, kCursorHalfHeight = 12;

// The length in bytes of the UTF-8 character that starts with byte b.
size_t utf8Length(unsigned char b) {
    // Lead bytes are tested from the highest down: 0xE6 fails the first test, passes the second
    // and gives 3. The result is at least 1 even for a stray continuation byte, so the loop in
    // paintVerticalHeading always moves on.
    if (b >= 0xF0) return 4;
    if (b >= 0xE0) return 3;
    if (b >= 0xC0) return 2;
    return 1;
}

// One branch and its twigs; blossom clusters gather at the twig ends.
void growBranch(cairo_t* cr, Rng& rng, Point from, double angle, double length, double width,
                int depth, std::vector<Point>& clusters) {
    // Only the midpoint swings, by up to a quarter radian. The tip stays on the straight line, so
    // the limb bows without moving the place where its twigs begin.
    const double bend = rng.range(-0.25f, 0.25f);
    const Point mid{static_cast<float>(from.x + std::cos(angle + bend) * length * 0.5),
                    static_cast<float>(from.y + std::sin(angle + bend) * length * 0.5)};
    const Point to{static_cast<float>(from.x + std::cos(angle) * length),
                   static_cast<float>(from.y + std::sin(angle) * length)};
    smoothOpenPath(cr, {from, mid, to});
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, kBark);
    cairo_stroke(cr);
    // Whichever limit comes first ends the limb. From width 10 at depth 4 the widths run 10, 6,
    // 3.6, 2.16, 1.3, so depth ends it; from width 5 they run 5, 3, 1.8, 1.08 and it ends thin at
    // depth 1.
    if (depth == 0 || width < 1.2) {
        clusters.push_back(to);
        return;
    }
    // The last limbs that still fork also flower halfway along, so the blossoms do not sit on the
    // outermost tips alone.
    if (depth == 1) clusters.push_back(mid);
    // About three limbs in ten fork into three, the rest into two.
    const int twigs = 2 + (rng.unit() < 0.3f ? 1 : 0);
    for (int i = 0; i < twigs; ++i) {
        // Twigs fan out evenly about the limb's own direction: two sit at -0.4 and 0.4 radians,
        // three at -0.8, 0 and 0.8, each then shifted by up to 0.2.
        const double spread = (i - (twigs - 1) / 2.0) * 0.8 + rng.range(-0.2f, 0.2f);
        growBranch(cr, rng, to, angle + spread, length * rng.range(0.6f, 0.8f), width * 0.6,
                   depth - 1, clusters);
    }
}

}  // namespace

const TextStyle kMenuItem = paperText(24, Align::Left);
const TextStyle kMenuSmall = paperText(20);
const TextStyle kMenuHeading{40, rgb(250, 222, 160), Align::Centre, 3, rgb(45, 10, 22)};

// The rim is 2 wide from size 19 up and 1 below it. paintButton makes the same choice by itself,
// so a change here must be repeated there to keep their letters alike.
TextStyle paperText(int size, Align align) {
    return {size, kPaper, align, size >= 19 ? 2 : 1, kLabelRim};
}

void paintStars(Canvas& c, uint32_t seed, int count, double bottom) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Multiplying two draws crowds the stars toward the top: their mean height is a quarter of
        // `bottom`, where a single draw would give half.
        const double x = rng.range(0, c.width()), y = rng.range(0, 1) * rng.range(0, 1) * bottom;
        const double size = rng.range(0.3f, 1.1f);
        // Stars also dim on the way down, to 40% of their drawn strength at `bottom`, as if
        // sinking into haze. `bottom` is a divisor and must not be zero.
        setColour(cr, mix(rgb(200, 210, 255), rgb(255, 240, 220), rng.unit()),
                  rng.range(0.35f, 0.95f) * (1 - y / bottom * 0.6));
        cairo_arc(cr, x, y, size, 0, 2 * kPi);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // A few bright ones that glint.
    Rng bright(seed * 31 + 7);
    // Whole-number division: 260 stars bring 10 bright ones, fewer than 25 bring none. Their
    // separate generator keeps them in place when the draws for the small stars change.
    for (int i = 0; i < count / 25; ++i)
        glow(c, bright.range(0, c.width()), bright.range(0, bottom * 0.7f), bright.range(3, 6),
             rgb(220, 225, 255), 0.8);
}

void paintMoon(Canvas& c, Point centre, double radius, Rgb tint) {
    // Both halos reach well beyond the disc, so they have to be painted before the clip below; the
    // disc then covers their middles.
    glow(c, centre.x, centre.y, radius * 4.2, scaled(tint, 0.16f));
    glow(c, centre.x, centre.y, radius * 1.9, scaled(tint, 0.3f));
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * kPi);
    // The clip is what lets the body be laid on with a plain paint, which would otherwise flood
    // the whole canvas. The restore at the end lifts it.
    cairo_clip(cr);
    // Lit from the upper left: a warm cream body darkening toward the lower right rim.
    cairo_pattern_t* body =
        cairo_pattern_create_radial(centre.x - radius * 0.35, centre.y - radius * 0.35,
                                    radius * 0.1, centre.x, centre.y, radius * 1.05);
    cairo_pattern_add_color_stop_rgb(body, 0, tint.r, tint.g, tint.b);
    const Rgb rim = mix(tint, rgb(190, 170, 170), 0.55f);
    cairo_pattern_add_color_stop_rgb(body, 1, rim.r, rim.g, rim.b);
    cairo_set_source(cr, body);
    cairo_paint(cr);
    cairo_pattern_destroy(body);
    // The seas: soft grey patches gathered in three irregular groups, the same on every moon.
    const Point seas[] = {{-0.35f, -0.1f}, {0.1f, -0.35f}, {0.3f, 0.25f}};
    Rng rng(17);
    for (const Point& sea : seas) {
        for (int i = 0; i < 6; ++i) {
            // Everything is a share of the radius, so the pattern scales with the moon. The
            // farthest patch edge lies about 0.82 of the radius from the centre, which keeps the
            // rim free of grey.
            const double x = centre.x + (sea.x + rng.range(-0.16f, 0.16f)) * radius,
                         y = centre.y + (sea.y + rng.range(-0.16f, 0.16f)) * radius,
                         r = rng.range(0.08f, 0.2f) * radius;
            cairo_pattern_t* patch = cairo_pattern_create_radial(x, y, 0, x, y, r);
            // Each patch is faint, and the overlaps make the uneven darkness: two full layers of
            // 0.2 cover 0.36.
            cairo_pattern_add_color_stop_rgba(patch, 0, 0.5, 0.47, 0.52, 0.2);
            cairo_pattern_add_color_stop_rgba(patch, 1, 0.5, 0.47, 0.52, 0);
            cairo_set_source(cr, patch);
            cairo_arc(cr, x, y, r, 0, 2 * kPi);
            cairo_fill(cr);
            cairo_pattern_destroy(patch);
        }
    }
    cairo_restore(cr);
}

void paintMist(Canvas& c, uint32_t seed, double peakY, double spread, double amount, Rgb colour) {
    // Worked out at an eighth of the size and drawn smoothly enlarged: mist has no fine detail.
    constexpr int kStep = 8;
    // The division drops the remainder, so spare cells are needed at the right and bottom. A width
    // of 645 gives 80 cells, or 640 pixels; two more reach 656 and leave the smoothing something
    // to blend with at the edge.
    Canvas mist(c.width() / kStep + 2, c.height() / kStep + 2);
    for (int y = 0; y < mist.height(); ++y) {
        // The distance is measured in full-size pixels, hence the multiplication by the step, and
        // then as a share of `spread`, which must be above zero.
        const double fromPeak = std::abs(y * kStep - peakY) / spread;
        if (fromPeak >= 1) continue;
        // Squaring makes the mist gather at its peak and thin out softly: halfway out only a
        // quarter of the strength is left.
        const double band = (1 - fromPeak) * (1 - fromPeak);
        for (int x = 0; x < mist.width(); ++x) {
            // One unit of noise spans 6 cells across but 3 down, 48 by 24 pixels in the picture,
            // so the wisps lie flat.
            const float n = tiledNoise(x / 6.0f, y / 3.0f, 32, 64, seed, 3);
            // Noise below 0.35 leaves clear gaps. At the peak, noise of 0.6 with an amount of 0.35
            // gives 0.25 * 2.2 * 0.35, an alpha of about 0.19.
            const float a =
                static_cast<float>(std::clamp((n - 0.35) * 2.2 * band * amount, 0.0, 1.0));
            // The colour goes in already multiplied by its alpha, the form in which cairo blends
            // surfaces.
            mist.set(x, y, {colour.r * a, colour.g * a, colour.b * a, a});
        }
    }
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // The scale must be set before the source: cairo fixes a source to the coordinates in force
    // when it is set, so a later scale would not enlarge the mist.
    cairo_scale(cr, kStep, kStep);
    cairo_set_source_surface(cr, mist.surface(), 0, 0);
    // The filter belongs to the source pattern and not to the context, so it can only be chosen
    // once the surface is the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Adds to the current path without starting a new one or painting. Points are turned into canvas
// positions as they are added, so the restores undo the scaling yet leave the outline whole, and a
// later stroke has its true width.
void blossomPath(cairo_t* cr, double cx, double cy, double r, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    for (int k = 0; k < 5; ++k) {
        cairo_save(cr);
        // Each petal is drawn along the x axis at unit size and turned by a further 72 degrees.
        // The first points along `angle`, so -kPi / 2 gives a flower with one petal straight up.
        cairo_rotate(cr, angle + k * 2 * kPi / 5);
        cairo_scale(cr, r, r);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 0.25, -0.38, 0.72, -0.5, 1, -0.2);
        // The tip runs in from 1 to 0.84 and out again, which cuts the notch of a cherry petal.
        cairo_line_to(cr, 0.84, 0);
        cairo_line_to(cr, 1, 0.2);
        cairo_curve_to(cr, 0.72, 0.5, 0.25, 0.38, 0, 0);
        cairo_close_path(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

void paintBlossom(Canvas& c, double cx, double cy, double r, double angle, Rgb colour) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    blossomPath(cr, cx, cy, r, angle);
    cairo_pattern_t* shade = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    const Rgb heart = mix(colour, kShrineRed, 0.35f), tip = mix(colour, rgb(255, 250, 250), 0.5f);
    cairo_pattern_add_color_stop_rgb(shade, 0, heart.r, heart.g, heart.b);
    cairo_pattern_add_color_stop_rgb(shade, 0.45, colour.r, colour.g, colour.b);
    cairo_pattern_add_color_stop_rgb(shade, 1, tip.r, tip.g, tip.b);
    cairo_set_source(cr, shade);
    // The outline below reuses this path, so the fill must preserve it.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    // The outline is 6% of the radius but never under half a pixel, a floor that takes effect for
    // flowers smaller than about 8.3.
    cairo_set_line_width(cr, std::max(0.5, r * 0.06));
    setColour(cr, mix(colour, kShrineRed, 0.5f), 0.6);
    cairo_stroke(cr);
    // Stamens.
    setColour(cr, kGold);
    for (int k = 0; k < 5; ++k) {
        // The half step puts each dot 36 degrees past a petal's middle, in the gap between two
        // petals.
        const double a = angle + (k + 0.5) * 2 * kPi / 5;
        cairo_arc(cr, cx + std::cos(a) * r * 0.28, cy + std::sin(a) * r * 0.28, r * 0.07, 0,
                  2 * kPi);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void paintBlossomBranch(Canvas& c, uint32_t seed, Point root, double angle, double length,
                        double thickness, int bloom) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    Rng rng(seed);
    std::vector<Point> clusters;
    // The whole tree is grown before anything blooms, so no wood crosses a flower. Growth, masses
    // and flowers share one generator, and a change to the branching rearranges the blossoms too.
    growBranch(cr, rng, root, angle, length, thickness, 4, clusters);
    cairo_restore(cr);
    const Rgb shades[] = {kBlossom, rgb(255, 205, 220), rgb(245, 160, 190), rgb(255, 228, 235)};
    // A tree in full bloom: soft masses of far flowers behind the near ones.
    if (bloom >= 4) {
        cairo_save(cr);
        for (const Point& at : clusters) {
            // These draws happen only from a bloom of 4 up, so crossing that limit also moves the
            // near flowers that follow.
            const double r = rng.range(16, 26);
            cairo_pattern_t* mass = cairo_pattern_create_radial(at.x, at.y, 0, at.x, at.y, r);
            cairo_pattern_add_color_stop_rgba(mass, 0, 0.95, 0.62, 0.74, 0.55);
            cairo_pattern_add_color_stop_rgba(mass, 0.7, 0.9, 0.55, 0.7, 0.3);
            cairo_pattern_add_color_stop_rgba(mass, 1, 0.9, 0.55, 0.7, 0);
            cairo_set_source(cr, mass);
            cairo_arc(cr, at.x, at.y, r, 0, 2 * kPi);
            cairo_fill(cr);
            cairo_pattern_destroy(mass);
        }
        cairo_restore(cr);
    }
    for (const Point& at : clusters) {
        // Each cluster gets between `bloom` and twice `bloom` flowers: a bloom of 2 gives 2 to 4,
        // a bloom of 0 none.
        const int flowers = bloom + rng.below(bloom + 1);
        for (int i = 0; i < flowers; ++i)
            paintBlossom(c, at.x + rng.range(-10, 10), at.y + rng.range(-8, 8), rng.range(4.5f, 8),
                         rng.range(0, 6.3f), shades[rng.below(4)]);
    }
}

void paintFallingPetals(Canvas& c, uint32_t seed, int count, Box area, Rgb colour) {
    cairo_t* cr = c.cr();
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // The moves, turns and scales would pile up from petal to petal without a save for each
        // one.
        cairo_save(cr);
        cairo_translate(cr, rng.range(area.x0, area.x1), rng.range(area.y0, area.y1));
        cairo_rotate(cr, rng.range(0, 6.3f));
        // Tumbling petals show narrower or wider.
        const double size = rng.range(3.5f, 7);
        // The petal is 2 units long, so it comes out 7 to 14 pixels long. Squeezing it across its
        // length alone makes it look tilted; as it is filled and not stroked, no line is
        // distorted.
        cairo_scale(cr, size, size * rng.range(0.45f, 1));
        cairo_move_to(cr, -1, 0);
        cairo_curve_to(cr, -0.6, -0.75, 0.55, -0.7, 1, -0.25);
        cairo_line_to(cr, 0.8, 0);
        cairo_line_to(cr, 1, 0.25);
        cairo_curve_to(cr, 0.55, 0.7, -0.6, 0.75, -1, 0);
        cairo_close_path(cr);
        setColour(cr, mix(colour, rgb(255, 255, 255), rng.range(0, 0.4f)), rng.range(0.45f, 0.9f));
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void paintSkyline(Canvas& c, uint32_t seed) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    Rng rng(seed);
    const double w = c.width(), h = c.height();
    // Rounded treetops along the bottom edge, a shrine roof rising among them.
    std::vector<Point> tops;
    // The row begins off the left edge and runs past the right one, so neither side shows a gap.
    // The step is drawn afresh after each top, which makes the spacing uneven.
    for (double x = -30; x < w + 60; x += rng.range(28, 52))
        tops.push_back({static_cast<float>(x), static_cast<float>(h - rng.range(30, 70))});
    cairo_move_to(cr, -40, h + 10);
    for (const Point& top : tops) cairo_line_to(cr, top.x, top.y);
    cairo_line_to(cr, w + 60, h + 10);
    cairo_close_path(cr);
    // The gradient is fixed to picture heights and serves both the trees and the shrine, so they
    // darken together and read as one silhouette. It is kept until the roof has been filled.
    cairo_pattern_t* trees = linearGradient(0, h - 80, 0, h, {rgb(24, 20, 44), rgb(8, 6, 16)});
    cairo_set_source(cr, trees);
    cairo_fill(cr);
    for (const Point& top : tops) {
        // The crown's centre lies 14 below the point and its radius is 18 to 30, so it rounds the
        // peak off 4 to 16 pixels above it.
        cairo_arc(cr, top.x, top.y + 14, rng.range(18, 30), 0, 2 * kPi);
        cairo_fill(cr);
    }
    // The tallest crown reaches h - 86, so a ridge at h - 92 stays clear of the trees wherever it
    // falls.
    const double roofX = w * rng.range(0.25f, 0.4f), roofY = h - 92;
    // Ridge, the roof sweeping down to eaves that flick up at their tips, then the walls.
    cairo_move_to(cr, roofX - 34, roofY);
    cairo_line_to(cr, roofX + 34, roofY);
    cairo_curve_to(cr, roofX + 60, roofY + 22, roofX + 85, roofY + 30, roofX + 108, roofY + 24);
    cairo_line_to(cr, roofX + 104, roofY + 32);
    cairo_curve_to(cr, roofX + 90, roofY + 36, roofX + 80, roofY + 36, roofX + 72, roofY + 36);
    cairo_line_to(cr, roofX + 72, h + 10);
    cairo_line_to(cr, roofX - 72, h + 10);
    cairo_line_to(cr, roofX - 72, roofY + 36);
    cairo_curve_to(cr, roofX - 80, roofY + 36, roofX - 90, roofY + 36, roofX - 104, roofY + 32);
    cairo_line_to(cr, roofX - 108, roofY + 24);
    cairo_curve_to(cr, roofX - 85, roofY + 30, roofX - 60, roofY + 22, roofX - 34, roofY);
    cairo_close_path(cr);
    // Crossed ridge finials.
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, roofX + side * 30, roofY + 2);
        cairo_line_to(cr, roofX + side * 44, roofY - 14);
        cairo_line_to(cr, roofX + side * 40, roofY - 16);
        cairo_line_to(cr, roofX + side * 24, roofY + 2);
        cairo_close_path(cr);
    }
    cairo_set_source(cr, trees);
    cairo_fill(cr);
    cairo_pattern_destroy(trees);
    cairo_restore(cr);
    // Lanterns hanging under the eaves.
    for (const double side : {-1.0, 1.0}) {
        // The lanterns hang 14 below the eaves' lower edge and inside the walls, which end at 72
        // either side. They come after the silhouette, which would cover them.
        const double x = roofX + side * 58, y = roofY + 50;
        cairo_save(cr);
        ellipsePath(cr, x, y, 5, 7);
        setColour(cr, rgb(255, 175, 90));
        cairo_fill(cr);
        cairo_restore(cr);
        glow(c, x, y, 26, rgb(255, 140, 60), 0.6);
    }
}

void paintNight(Canvas& c, const NightScene& scene) {
    // Painted strictly from back to front. Each random layer has its own offset from the seed, so
    // leaving out the moon or a branch, or changing the petals, does not disturb the rest.
    verticalGradient(c, {scene.skyTop, mix(scene.skyTop, scene.skyBottom, 0.55f), scene.skyBottom});
    paintStars(c, scene.seed, 260, c.height() * 0.8);
    if (scene.moonRadius > 0) paintMoon(c, scene.moon, scene.moonRadius);
    // This broad mist lies behind the trees; the thinner one after the skyline veils their feet.
    // On a height of 480 the first begins at 240 and the second at about 398.
    paintMist(c, scene.seed + 1, c.height() * 0.85, c.height() * 0.35, 0.35);
    paintSkyline(c, scene.seed + 5);
    paintMist(c, scene.seed + 6, c.height() * 0.95, c.height() * 0.12, 0.3);
    // The roots lie 10 pixels outside the picture, so the cut ends stay hidden. Since y grows
    // downward, 0.45 leans down to the right, and kPi - 0.45 mirrors it.
    if (scene.branchLeft) paintBlossomBranch(c, scene.seed + 2, {-10, 25}, 0.45, 95, 10);
    if (scene.branchRight)
        paintBlossomBranch(c, scene.seed + 3, {static_cast<float>(c.width() + 10), 30}, kPi - 0.45,
                           95, 10);
    paintFallingPetals(c, scene.seed + 4, scene.petals,
                       {0, 0, double(c.width()), double(c.height())}, kBlossom);
}

void paintScreenFrame(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    const double w = c.width(), h = c.height();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_rectangle(cr, 7, 7, w - 14, h - 14);
    cairo_set_line_width(cr, 2);
    setColour(cr, kGold, 0.9);
    cairo_stroke(cr);
    // The half pixel centres a line of width 1 on a single row of pixels and keeps it crisp. The 2
    // wide line above does the same on a whole coordinate.
    cairo_rectangle(cr, 11.5, 11.5, w - 23, h - 23);
    cairo_set_line_width(cr, 1);
    setColour(cr, kGold, 0.5);
    cairo_stroke(cr);
    // The knots are centred at 9, between the two lines, and painted last to cover the corners
    // where they turn. paintListBand puts its own knots at the same distance from the sides.
    for (const Point corner :
         {Point{9, 9}, Point{static_cast<float>(w - 9), 9}, Point{9, static_cast<float>(h - 9)},
          Point{static_cast<float>(w - 9), static_cast<float>(h - 9)}}) {
        polygonPath(cr, {{corner.x - 7, corner.y},
                         {corner.x, corner.y - 7},
                         {corner.x + 7, corner.y},
                         {corner.x, corner.y + 7}});
        fillOutlined(cr, kInk, kGold, 1.5);
        cairo_arc(cr, corner.x, corner.y, 2, 0, 2 * kPi);
        setColour(cr, kShrineRed);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void paintPanel(Canvas& c, Box box, double opacity) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    roundedRectPath(cr, box.x0, box.y0, box.width(), box.height(), 10);
    // `opacity` thins only the lacquer; the gold lines keep their own strength even on a very
    // clear panel.
    cairo_pattern_t* lacquer = cairo_pattern_create_linear(0, box.y0, 0, box.y1);
    cairo_pattern_add_color_stop_rgba(lacquer, 0, 0.16, 0.07, 0.13, opacity);
    cairo_pattern_add_color_stop_rgba(lacquer, 1, 0.05, 0.03, 0.08, opacity);
    cairo_set_source(cr, lacquer);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(lacquer);
    cairo_set_line_width(cr, 1.6);
    setColour(cr, kGold, 0.9);
    cairo_stroke(cr);
    // The inner line is inset by 4.5 on each side, so the box has to be more than 9 wide and high.
    // Its smaller corner radius keeps the two curves roughly parallel.
    roundedRectPath(cr, box.x0 + 4.5, box.y0 + 4.5, box.width() - 9, box.height() - 9, 7);
    cairo_set_line_width(cr, 0.8);
    setColour(cr, kGold, 0.35);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void paintListBand(Canvas& c, double top, double bottom) {
    cairo_t* cr = c.cr();
    const double w = c.width();
    cairo_save(cr);
    // Lacquer from edge to edge, solid where it meets the screen's border so that the border
    // ends at the band instead of running under it.
    cairo_rectangle(cr, 0, top, w, bottom - top);
    // A mask paints everything inside the clip, so without this the lacquer would cover the whole
    // screen.
    cairo_clip(cr);
    // Dark enough that the game's pale bar over a row stays a mid grey under white text.
    cairo_pattern_t* lacquer = linearGradient(0, top, 0, bottom, {rgb(24, 10, 20), rgb(8, 4, 12)});
    cairo_set_source(cr, lacquer);
    cairo_pattern_t* cover = cairo_pattern_create_linear(0, 0, w, 0);
    // The stops are shares of the width: on 640 pixels the cover is solid up to 0.028, falls to
    // 0.93 by 0.0625 and mirrors that on the right. A mask uses only alpha, so the black does not
    // show. The width must exceed 80 to keep the stops in order.
    for (const auto& [at, alpha] : {std::pair{0.0, 1.0},
                                    {18 / w, 1.0},
                                    {40 / w, 0.93},
                                    {1 - 40 / w, 0.93},
                                    {1 - 18 / w, 1.0},
                                    {1.0, 1.0}})
        cairo_pattern_add_color_stop_rgba(cover, at, 0, 0, 0, alpha);
    cairo_mask(cr, cover);
    cairo_pattern_destroy(cover);
    cairo_pattern_destroy(lacquer);
    cairo_restore(cr);
    // Gold rules along both edges, joined to the screen's border by its knots.
    cairo_save(cr);
    for (const double y : {top, bottom}) {
        // The faint second rule lies inside the band at both edges: for a band from 100 to 300
        // they run at 104 and 296.
        const double inward = y == top ? 4 : -4;
        cairo_rectangle(cr, 0, y - 0.8, w, 1.6);
        setColour(cr, kGold, 0.9);
        cairo_fill(cr);
        cairo_rectangle(cr, 14, y + inward - 0.4, w - 28, 0.8);
        setColour(cr, kGold, 0.35);
        cairo_fill(cr);
        for (const double x : {9.0, w - 9}) {
            polygonPath(cr, {{float(x - 6), float(y)},
                             {float(x), float(y - 6)},
                             {float(x + 6), float(y)},
                             {float(x), float(y + 6)}});
            fillOutlined(cr, kInk, kGold, 1.5);
        }
    }
    cairo_restore(cr);
}

void paintButton(Canvas& c, Box box, const char* text, int size) {
    // The game lights the button by laying a pale translucent box over exactly `box`: the plate
    // there is dark, so that it shows lit when chosen, and its gold edge runs just inside, so
    // the button is no larger than the light and keeps clear of what lies around it.
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // The inset is half the line's width, which puts the outer side of the gold stroke exactly on
    // the box.
    roundedRectPath(cr, box.x0 + 0.75, box.y0 + 0.75, box.width() - 1.5, box.height() - 1.5, 4);
    cairo_pattern_t* lacquer =
        linearGradient(0, box.y0, 0, box.y1, {rgb(62, 22, 38), rgb(34, 10, 24), rgb(20, 6, 16)});
    cairo_set_source(cr, lacquer);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(lacquer);
    cairo_set_line_width(cr, 1.5);
    setColour(cr, kGold);
    cairo_stroke(cr);
    // A sheen along the top edge.
    cairo_rectangle(cr, box.x0 + 3, box.y0 + 2.5, box.width() - 6, box.height() * 0.34);
    setColour(cr, rgb(255, 220, 220), 0.08);
    cairo_fill(cr);
    cairo_restore(cr);
    // The lettering is fitted to 10 less than the box's width, leaving 5 clear at each end inside
    // the gold edge.
    centredLabel(c, text, box.centreX(), box.centreY(),
                 fittedStyle(text, {size, kPaper, Align::Centre, size >= 19 ? 2 : 1, kLabelRim},
                             box.width() - 10));
}

void paintHeading(Canvas& c, const char* text, double centreX, double top, int size) {
    const TextStyle style{size, kMenuHeading.colour, Align::Centre, kMenuHeading.rim,
                          kMenuHeading.rimColour};
    // The glow, the rule and its drop all follow the measured text, so it is measured first. Text
    // 200 by 40 at a top of 50 gets its rule at 98, reaching 140 to each side.
    const TextExtent extent = measureLabel(text, style);
    glow(c, centreX, top + extent.height / 2, extent.width * 0.7, rgb(120, 60, 40), 0.35);
    label(c, text, centreX, top, style);
    // A gold rule under the title, ending in diamonds.
    cairo_t* cr = c.cr();
    cairo_save(cr);
    const double y = top + extent.height + 8, half = extent.width / 2 + 40;
    cairo_pattern_t* rule = cairo_pattern_create_linear(centreX - half, 0, centreX + half, 0);
    cairo_pattern_add_color_stop_rgba(rule, 0, kGold.r, kGold.g, kGold.b, 0);
    cairo_pattern_add_color_stop_rgba(rule, 0.5, kGold.r, kGold.g, kGold.b, 1);
    cairo_pattern_add_color_stop_rgba(rule, 1, kGold.r, kGold.g, kGold.b, 0);
    cairo_set_source(cr, rule);
    cairo_rectangle(cr, centreX - half, y - 0.75, 2 * half, 1.5);
    cairo_fill(cr);
    cairo_pattern_destroy(rule);
    polygonPath(cr, {{static_cast<float>(centreX - 6), static_cast<float>(y)},
                     {static_cast<float>(centreX), static_cast<float>(y - 5)},
                     {static_cast<float>(centreX + 6), static_cast<float>(y)},
                     {static_cast<float>(centreX), static_cast<float>(y + 5)}});
    fillOutlined(cr, kShrineRed, kGold, 1.2);
    cairo_restore(cr);
}

void paintVerticalHeading(Canvas& c, const char* text, double centreX, double top, int size) {
    const TextStyle style{size, kMenuHeading.colour, Align::Centre, kMenuHeading.rim,
                          kMenuHeading.rimColour};
    cairo_t* cr = c.cr();
    double y = top;
    if (letteringInEnglish()) {
        // Latin letters stacked one under another read badly: the word is turned to read
        // upwards in the same column.
        const TextExtent extent = measureLabel(text, style);
        cairo_save(cr);
        // Turned a quarter left, the text runs upward from its origin. The origin is therefore put
        // a text's width below `top`, so the word ends at `top`.
        cairo_translate(cr, centreX, top + extent.width);
        cairo_rotate(cr, -kPi / 2);
        // The text has to start at the origin, hence the left alignment in place of the heading's
        // centring. Half the height is taken off to centre the column on `centreX`.
        label(c, text, 0, -extent.height / 2,
              {style.size, style.colour, Align::Left, style.rim, style.rimColour});
        cairo_restore(cr);
        y += extent.width + size * 0.3;
    } else {
        const std::string all = text;
        for (size_t at = 0; at < all.size();) {
            // Characters are cut by their byte length, since one kanji takes three bytes and a cut
            // inside it would leave broken text.
            const size_t length = utf8Length(static_cast<unsigned char>(all[at]));
            label(c, all.substr(at, length), centreX, y, style);
            y += size * 1.12;
            at += length;
        }
    }
    // A small red seal under the title, with a blossom pressed into it.
    cairo_save(cr);
    // `y` is now the end of the title in either form. At size 40 the seal is 33.6 square and
    // starts 6 below it.
    const double s = size * 0.42, sy = y + s + 6;
    roundedRectPath(cr, centreX - s, sy - s, 2 * s, 2 * s, 3);
    fillOutlined(cr, kShrineRed, rgb(120, 10, 20), 1);
    blossomPath(cr, centreX, sy, s * 0.7, -kPi / 2);
    setColour(cr, kPaper, 0.9);
    cairo_fill(cr);
    cairo_arc(cr, centreX, sy, s * 0.16, 0, 2 * kPi);
    setColour(cr, kShrineRed);
    cairo_fill(cr);
    cairo_restore(cr);
}

void centredLabel(Canvas& c, const char* text, double x, double cy, const TextStyle& style) {
    const TextExtent extent = measureLabel(text, style);
    // label takes the top of the text, so half the measured height is taken off to centre it on
    // `cy`.
    label(c, text, x, cy - extent.height / 2, style);
}

void itemLabel(Canvas& c, const char* text, double cursorX, double cursorY,
               const TextStyle& style) {
    // A cursor drawn at (100, 200) puts the label at x 136, centred on y 212, level with the
    // arrow's middle. With a left-aligned style such as the default, that x is where the text
    // starts.
    centredLabel(c, text, cursorX + kLabelGap, cursorY + kCursorHalfHeight, style);
}

}  // namespace orv::gen
