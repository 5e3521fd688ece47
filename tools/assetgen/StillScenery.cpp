/*
 * Paints pieces of scenery straight onto a Canvas through its cairo context: sky, mist, land,
 * trees, shrine furniture, buildings and creatures. A call paints over what is already there, so a
 * scene is built by calling from back to front, with vignette and grade, which tint existing
 * pixels, after the things they should affect. Coordinates grow downward, and a groundY is the
 * line an object stands on, with its height subtracted from it. The public functions undo their
 * changes to the context's state, while the helpers ink and branch leave theirs to the caller.
 * Randomly shaped pieces build their own Rng from a seed, so adding or removing a draw changes
 * every shape drawn after it in that call.
 */
#include "StillScenery.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Noise.h"
#include "Palette.h"
#include "Portrait.h"

namespace orv::gen {

namespace {

constexpr double kPi = std::numbers::pi;
// One dark brown line colour is shared by the outlined objects, which keeps them looking like one
// set when they stand in the same scene.
const Rgb kOutline = rgb(52, 30, 36);

// Strokes and uses up the current path, so a fill of the same shape has to come first and keep the
// path with cairo_fill_preserve. It leaves the outline colour, width, round joins and round caps
// set, so a caller that goes on drawing must choose its colour again. The width is in user units
// and therefore grows with a cairo_scale in force.
void ink(cairo_t* cr, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, kOutline);
    cairo_stroke(cr);
}

// A radial spot of colour, solid in the middle and fading out at r, painted over.
void softSpot(cairo_t* cr, double x, double y, double rx, double ry, Rgb colour, double alpha) {
    // The spot is drawn as a unit circle under a stretched transform, which turns the round
    // gradient into an ellipse of radii rx and ry. Both must be non-zero, because a zero scale
    // puts the cairo context into an error state that stops all later drawing.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, alpha);
    // The middle stop makes the fall-off gentler near the centre and steeper outside: an alpha of
    // 0.45 is down to 0.27 at half the radius and 0 at the rim, so overlapping spots blend without
    // visible edges.
    cairo_pattern_add_color_stop_rgba(g, 0.5, colour.r, colour.g, colour.b, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    // The context took its own reference in cairo_set_source, so this only gives up ours. The same
    // pairing of create, set and destroy is used for the other gradients below.
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// A smooth silhouette line across the width, as points from left to right.
std::vector<Point> ridge(double baseY, double height, uint64_t seed, int points, double width) {
    // There are points + 1 entries, starting at x = -20 and ending at width - 20, so a caller who
    // wants to cover both sides of the canvas must ask for 40 more than its width. Each point is
    // lifted 0.2 to 1.0 of height above baseY; with baseY 400 and height 100 the line stays
    // between 300 and 380.
    Rng rng(seed);
    std::vector<Point> p;
    for (int i = 0; i <= points; ++i)
        p.push_back({static_cast<float>(width * i / points - 20),
                     static_cast<float>(baseY - height * rng.range(0.2f, 1.0f))});
    return p;
}

// Turns a ridge line into a closed area by dropping its two ends to bottom. It only builds the
// path and leaves the colour and the fill to the caller. The line must hold at least one point,
// since its front and back are read.
void fillBelow(cairo_t* cr, const std::vector<Point>& line, double bottom) {
    smoothOpenPath(cr, line);
    cairo_line_to(cr, line.back().x, bottom);
    cairo_line_to(cr, line.front().x, bottom);
    cairo_close_path(cr);
}

}  // namespace

void moon(Canvas& c, double x, double y, double r, double halo) {
    cairo_t* cr = c.cr();
    // Two glows go down before the disc so that it covers their centres: a wide blue one and a
    // tighter pale one. For r = 40 they reach 180 and 80 pixels. A halo of 0 brings both to zero
    // alpha and leaves a bare disc.
    glow(c, x, y, r * 4.5, rgb(120, 140, 220), 0.35 * halo);
    glow(c, x, y, r * 2.0, rgb(210, 220, 255), 0.5 * halo);
    cairo_save(cr);
    // The inner circle of the gradient sits up and to the left of the centre, which puts the
    // highlight there and lets the far rim darken slightly, so the disc reads as a ball.
    cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, r * 0.1, x, y, r);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 0.97);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.9, 0.9, 0.84);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_set_source(cr, g);
    // The path is kept because the same circle becomes the clip for the face markings. The clip
    // lasts until cairo_restore.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_clip(cr);
    // Seas on the face, soft and pale.
    const double seas[][3] = {
        {-0.3, -0.2, 0.28}, {0.25, 0.1, 0.22}, {-0.05, 0.35, 0.18}, {0.35, -0.35, 0.12}};
    // The table is in units of r, so the markings keep their place at every size: with r = 40 the
    // first is centred 12 left and 8 up, with a radius of 11.2.
    for (const auto& s : seas)
        softSpot(cr, x + s[0] * r, y + s[1] * r, s[2] * r, s[2] * r, rgb(185, 185, 190), 0.45);
    cairo_restore(cr);
}

void stars(Canvas& c, uint64_t seed, int count, double bottom) {
    cairo_t* cr = c.cr();
    Rng rng(seed);
    cairo_save(cr);
    for (int i = 0; i < count; ++i) {
        const double x = rng.range(0, c.width()), y = rng.range(0, bottom);
        // Stars fade toward the horizon: with bottom at 400, one at y = 100 keeps 0.75 of its
        // brightness and one at 400 vanishes. As this divides by bottom, bottom must be above
        // zero.
        const double fade = 1 - y / bottom;
        const double r = rng.range(0.5f, 1.5f);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        setColour(cr, rgb(255, 250, 235), rng.range(0.3f, 1) * fade);
        cairo_fill(cr);
        // Radii run from 0.5 to 1.5, so this limit gives a halo to the largest few only. The halo
        // fades with height just as the star does.
        if (r > 1.35) glow(c, x, y, 6, rgb(180, 200, 255), 0.3 * fade);
    }
    cairo_restore(cr);
}

void cloudBank(Canvas& c, double y, double height, Rgb colour, double alpha, uint64_t seed) {
    cairo_t* cr = c.cr();
    Rng rng(seed);
    // The bank is a row of wide, flat spots whose overlaps build up the density, so alpha is the
    // strength of one puff and not of the whole bank. Centres may lie up to 60 pixels outside the
    // canvas, which keeps the bank from thinning at the sides. With the shift of half a height and
    // a radius of up to 0.6, puffs stay within 1.1 heights of y.
    for (int i = 0; i < 14; ++i) {
        const double x = rng.range(-60, c.width() + 60);
        const double w = rng.range(80, 220);
        softSpot(cr, x, y + rng.range(-0.5f, 0.5f) * height, w, height * rng.range(0.3f, 0.6f),
                 colour, alpha);
    }
}

void mistBanks(Canvas& c, double top, double bottom, Rgb colour, double alpha, uint64_t seed) {
    cairo_t* cr = c.cr();
    Rng rng(seed);
    // An even veil that thickens downward, then the drifting banks over it.
    cairo_save(cr);
    // The veil is strongest 65 percent of the way down, at 0.6 of alpha, and returns to nothing at
    // bottom, so neither end of the rectangle shows as a line.
    cairo_pattern_t* veil = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgba(veil, 0, colour.r, colour.g, colour.b, 0);
    cairo_pattern_add_color_stop_rgba(veil, 0.65, colour.r, colour.g, colour.b, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(veil, 1, colour.r, colour.g, colour.b, 0);
    cairo_rectangle(cr, 0, top, c.width(), bottom - top);
    cairo_set_source(cr, veil);
    cairo_fill(cr);
    cairo_pattern_destroy(veil);
    cairo_restore(cr);
    const int rows = 6;
    for (int row = 0; row < rows; ++row) {
        // Rows are centred in six equal strips: for a band 300 tall they lie 25, 75 and so on to
        // 275 below top. A spot may shift by 20 and reach 45 further, so the top row can spill
        // about 40 pixels above the band; leave room for that when placing it.
        const double y = top + (bottom - top) * (row + 0.5) / rows;
        for (int i = 0; i < 6; ++i) {
            const double x = rng.range(-100, c.width() + 100);
            softSpot(cr, x, y + rng.range(-20, 20), rng.range(160, 320), rng.range(22, 45), colour,
                     alpha * rng.range(0.6f, 1));
        }
    }
}

void mistFall(Canvas& c, double x, double top, double bottom, double width, double alpha) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Many faint streams falling and widening, each soft at its sides, brightest at the source.
    Rng rng(static_cast<uint64_t>(x * 7 + top));
    // The seed above comes from the position, so a fall at the same x and top repeats its streams
    // and moving it reshuffles them. The sum x * 7 + top must not be negative, because converting
    // a negative double to an unsigned integer is undefined.
    const double h = bottom - top;
    // The streams are collected in a group so that the fade at the top can be applied once to
    // their combined picture.
    cairo_push_group(cr);
    for (int i = 0; i < 28; ++i) {
        // One draw decides where a stream belongs in the fan. It starts at 0.4 of its final offset
        // and drifts outward: with width 100 and spread 0.5 it leaves 20 right of x and lands 50
        // right of it.
        const double spread = rng.range(-1, 1);
        const double bx = x + spread * width, hw = rng.range(40, 100);
        const double tx = x + spread * width * 0.4;
        // The outline runs down the left side, across the bottom and back up the right. At the top
        // it is 0.6 of the half width hw to either side, at the bottom the full hw, which makes
        // the stream widen as it falls.
        cairo_move_to(cr, tx - hw * 0.6, top);
        cairo_curve_to(cr, tx + spread * width * 0.2 - hw * 0.5, top + h * 0.4, bx - hw,
                       bottom - h * 0.3, bx - hw, bottom);
        cairo_line_to(cr, bx + hw, bottom);
        cairo_curve_to(cr, bx + hw, bottom - h * 0.3, tx + spread * width * 0.2 + hw * 0.5,
                       top + h * 0.4, tx + hw * 0.6, top);
        cairo_close_path(cr);
        // Outer streams are weaker, down to half at a spread of 1 or -1, so the fall is densest
        // along its middle. With alpha 0.4, a draw of 0.5 and spread -1, the stream peaks at 0.1.
        const double a = alpha * rng.range(0.25f, 0.5f) * (1 - 0.5 * std::abs(spread));
        cairo_pattern_t* g = cairo_pattern_create_linear(bx - hw, 0, bx + hw, 0);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.92, 0.95, 1, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.5, 0.92, 0.95, 1, a);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.92, 0.95, 1, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // The fall fades in below its source rather than starting at a hard edge.
    cairo_pop_group_to_source(cr);
    // Only the alpha of this gradient matters, as it serves as a mask. It reaches full strength 30
    // percent of the way down, and cairo extends the last stop beyond that, so the rest of the
    // fall passes unchanged.
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, top, 0, top + h * 0.3);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 1);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
    cairo_restore(cr);
}

void vignette(Canvas& c, double strength) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    const double w = c.width(), h = c.height();
    // Stretching the canvas to run from -1 to 1 both ways makes the darkening follow its
    // proportions, an ellipse on a wide canvas.
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2, h / 2);
    // Nothing changes within 0.55 of the centre. The middle of an edge, at distance 1, gets half
    // of strength, and a corner, at about 1.41, gets nearly all of it: a strength of 0.4 gives 0.2
    // and roughly 0.38.
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0.55, 0, 0, 1.45);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.05, 0.03, 0.08, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.05, 0.03, 0.08, strength);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void grade(Canvas& c, Rgb colour, double amount) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Multiplying can only darken or tint, and amount sets how much of it shows. On an opaque
    // canvas a channel of 0.8 under a colour channel of 0.5 would become 0.4 in full, and 0.6 with
    // an amount of 0.5. The restore below brings back the normal operator for later drawing.
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    setColour(cr, colour, amount);
    cairo_paint(cr);
    cairo_restore(cr);
}

void hills(Canvas& c, double baseY, double height, Rgb colour, uint64_t seed) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // The extra 40 offsets the shift of -20 inside ridge, so on an 800 pixel canvas the line runs
    // from -20 to 820 and its vertical sides stay out of sight. The area reaches the bottom of the
    // canvas, so nearer layers must be painted afterwards.
    fillBelow(cr, ridge(baseY, height, seed, 6, c.width() + 40), c.height());
    setColour(cr, colour);
    cairo_fill(cr);
    cairo_restore(cr);
}

void treeLine(Canvas& c, double baseY, double height, Rgb colour, uint64_t seed) {
    cairo_t* cr = c.cr();
    Rng rng(seed);
    cairo_save(cr);
    setColour(cr, colour);
    // The ground below the trees is filled first in the same colour, so trees and ground merge
    // into one silhouette. It covers everything from baseY down to the bottom of the canvas.
    cairo_rectangle(cr, 0, baseY, c.width(), c.height() - baseY);
    cairo_fill(cr);
    // Random steps of 18 to 40 pixels avoid an even fence of trees; 800 pixels take between 22 and
    // 48 of them. Starting and ending 30 outside the canvas lets crowns be cut by the sides
    // instead of stopping short.
    for (double x = -30; x < c.width() + 30; x += rng.range(18, 40)) {
        const double h = height * rng.range(0.55f, 1.0f);
        const double w = h * rng.range(0.35f, 0.6f);
        if (rng.unit() < 0.5) {
            // A cedar: a tall pointed crown.
            cairo_move_to(cr, x - w / 2, baseY + 2);
            // The crown's foot lies 2 pixels below baseY, inside the filled ground, so no light
            // seam shows between them.
            cairo_curve_to(cr, x - w / 3, baseY - h * 0.5, x - 2, baseY - h * 0.9, x, baseY - h);
            cairo_curve_to(cr, x + 2, baseY - h * 0.9, x + w / 3, baseY - h * 0.5, x + w / 2,
                           baseY + 2);
        } else {
            ellipsePath(cr, x, baseY - h * 0.55, w * 0.7, h * 0.5);
        }
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void groundPlane(Canvas& c, double top, Rgb near, Rgb far) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // The gradient starts at the horizon, which is why far comes before near although the
    // parameters are the other way round. The pattern returned by linearGradient is ours to
    // destroy.
    cairo_pattern_t* g = linearGradient(0, top, 0, c.height(), {far, near});
    cairo_rectangle(cr, 0, top, c.width(), c.height() - top);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

namespace {

// Draws one limb and then its forks recursively, adding the end of every last twig to tips for the
// caller to hang blossom on. It strokes in whatever colour and line cap the caller has set. The
// depth must start at zero or above, since the recursion stops only at exactly 0. Angles are in
// radians with y downward, so -pi/2 points straight up.
void branch(cairo_t* cr, Rng& rng, double x, double y, double angle, double length, double width,
            int depth, std::vector<Point>& tips) {
    const double ex = x + std::cos(angle) * length, ey = y + std::sin(angle) * length;
    // The bend moves only the inner control points, so the limb curves but still ends exactly
    // where its forks begin.
    const double bend = rng.range(-0.3f, 0.3f) * length;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + (ex - x) * 0.3 + bend * 0.3, y + (ey - y) * 0.3, ex - bend * 0.2,
                   ey - (ey - y) * 0.2, ex, ey);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    if (depth == 0) {
        tips.push_back({static_cast<float>(ex), static_cast<float>(ey)});
        return;
    }
    // Two forks near the trunk and three further out keep the crown open inside and dense at its
    // edge. A limb started at depth 3 splits into 2, then 6, then 18 twigs, so it adds 18 tips.
    const int forks = depth > 2 ? 2 : 3;
    for (int i = 0; i < forks; ++i) {
        // The index is centred before the spread is applied: two forks sit at -0.5 and 0.5, three
        // at -1, 0 and 1. With a draw of 0.6 a pair turns 0.3 radians to either side, while the
        // middle one of three goes straight on.
        const double a = angle + (i - (forks - 1) / 2.0) * rng.range(0.35f, 0.7f);
        branch(cr, rng, ex, ey, a, length * rng.range(0.6f, 0.8f), width * 0.62, depth - 1, tips);
    }
}

}  // namespace

void cherryTree(Canvas& c, double x, double groundY, double scale, double bloom, uint64_t seed,
                Rgb bark, double girth) {
    cairo_t* cr = c.cr();
    Rng rng(seed);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    std::vector<Point> tips;
    // The trunk: a thick, twisting column flaring at the roots.
    const double tw = 34 * scale * girth, th = 170 * scale;
    cairo_move_to(cr, x - tw * 1.6, groundY);
    cairo_curve_to(cr, x - tw * 0.6, groundY - 20 * scale, x - tw * 0.8, groundY - th * 0.6,
                   x - tw * 0.4, groundY - th);
    cairo_line_to(cr, x + tw * 0.5, groundY - th);
    cairo_curve_to(cr, x + tw * 0.7, groundY - th * 0.5, x + tw * 0.5, groundY - 25 * scale,
                   x + tw * 1.7, groundY);
    cairo_close_path(cr);
    cairo_pattern_t* g =
        linearGradient(x - tw, 0, x + tw, 0, {scaled(bark, 1.3f), bark, scaled(bark, 0.6f)});
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    ink(cr, 2 * scale + 0.8);
    // The call to ink left the outline colour as the source, and branch sets none of its own, so
    // the bark colour has to be chosen again here.
    setColour(cr, bark);
    for (int i = 0; i < 5; ++i) {
        // Five limbs fan out around straight up, 0.45 radians apart with a little jitter, to about
        // 1.05 radians at most on either side. They start 5 pixels below the trunk's top, so the
        // joint is covered. At 18 tips each they yield 90.
        const double a = -kPi / 2 + (i - 2) * 0.45 + rng.range(-0.15f, 0.15f);
        branch(cr, rng, x + (i - 2) * tw * 0.2, groundY - th + 5, a, 80 * scale, 18 * scale * girth,
               3, tips);
    }
    // Bark lines.
    for (int i = 0; i < 4; ++i) {
        const double bx = x + (i - 1.5) * tw * 0.4;
        cairo_move_to(cr, bx, groundY - 10 * scale);
        cairo_curve_to(cr, bx + 6 * scale, groundY - th * 0.4, bx - 6 * scale, groundY - th * 0.7,
                       bx, groundY - th + 10);
    }
    // All four lines are stroked as one path, so the half-transparent colour does not darken where
    // they meet.
    setColour(cr, scaled(bark, 0.6f), 0.7);
    cairo_set_line_width(cr, 1.5 * scale + 0.5);
    cairo_stroke(cr);
    // Blossom clouds around the tips: dark under-layer, then light puffs, then sparkle; or
    // buds only.
    if (bloom > 0) {
        const Rgb deep = mix(kBlossom, rgb(200, 110, 150), 0.5f);
        const Rgb light = mix(kBlossom, rgb(255, 245, 250), 0.55f);
        // The pass is the outer loop on purpose: every dark puff of the tree lies down before the
        // first lighter one. With the loops swapped, the dark layer of one tip would cover the
        // light of its neighbour. A tip gets 3, 3 and 2 puffs, which makes 720 for the 90 tips.
        for (int pass = 0; pass < 3; ++pass) {
            for (const Point& t : tips) {
                const int n = pass == 2 ? 2 : 3;
                for (int k = 0; k < n; ++k) {
                    // Bloom changes only the size of the puffs and not how far they scatter, so a
                    // low value gives small separate tufts and a high one a closed canopy.
                    const double r = (pass == 0 ? 30 : pass == 1 ? 22 : 10) * scale * bloom;
                    const double px = t.x + rng.range(-24, 24) * scale,
                                 py =
                                     t.y + rng.range(-18, 14) * scale - (pass == 2 ? 8 * scale : 0);
                    cairo_arc(cr, px, py, r, 0, 2 * kPi);
                    setColour(cr,
                              pass == 0   ? deep
                              : pass == 1 ? kBlossom
                                          : light,
                              pass == 2 ? 0.8 : 1);
                    cairo_fill(cr);
                }
            }
        }
    } else {
        // With a bloom of zero or less, five small dots scatter around each tip. The fixed 0.6 in
        // their radius keeps them visible on a tree drawn very small.
        for (const Point& t : tips)
            for (int k = 0; k < 5; ++k) {
                cairo_arc(cr, t.x + rng.range(-18, 18) * scale, t.y + rng.range(-14, 10) * scale,
                          2.2 * scale + 0.6, 0, 2 * kPi);
                setColour(cr, rgb(150, 70, 80));
                cairo_fill(cr);
            }
    }
    cairo_restore(cr);
}

void blossomBranch(Canvas& c, Point from, Point to, double scale, uint64_t seed) {
    cairo_t* cr = c.cr();
    Rng rng(seed);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const Rgb bark = rgb(78, 52, 50);
    std::vector<Point> clusters;
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double sag = 0.25;
    // A point on the straight line from start to end, pushed sideways by a parabola that is zero
    // at both ends and a quarter of the length at the middle. From (0, 0) to (200, 0) the middle
    // lies at (100, 50), below the line. Swapping the two ends bends the branch to the other side.
    auto along = [&](double t) {
        return Point{static_cast<float>(from.x + dx * t - dy * sag * 4 * t * (1 - t)),
                     static_cast<float>(from.y + dy * t + dx * sag * 4 * t * (1 - t))};
    };
    for (int i = 0; i < 20; ++i) {
        const Point a = along(i / 20.0), b = along((i + 1) / 20.0);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        // A cairo stroke has one width, so the taper comes from twenty short strokes, from 12 down
        // to 2.5 times scale. The round caps close the joints between them.
        cairo_set_line_width(cr, (12 - i * 0.5) * scale);
        setColour(cr, bark);
        cairo_stroke(cr);
    }
    // Twigs begin a fifth of the way along, which leaves the thick end bare. Both ends of each
    // twig become clusters, so nine twigs give 18 clusters and, at four each, 72 flowers. The
    // twigs still use the bark colour set in the loop above.
    for (int i = 2; i <= 10; ++i) {
        const Point a = along(i / 10.0);
        const double angle = rng.range(-kPi, kPi);
        const double len = rng.range(20, 45) * scale;
        const Point b{static_cast<float>(a.x + std::cos(angle) * len),
                      static_cast<float>(a.y + std::sin(angle) * len)};
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        cairo_set_line_width(cr, 3 * scale);
        cairo_stroke(cr);
        clusters.push_back(b);
        clusters.push_back(a);
    }
    for (const Point& p : clusters)
        for (int k = 0; k < 4; ++k) {
            const double x = p.x + rng.range(-16, 16) * scale, y = p.y + rng.range(-12, 12) * scale;
            const double r = rng.range(7, 11) * scale;
            // Five-petalled flowers, pale at the heart.
            for (int petal = 0; petal < 5; ++petal) {
                // Petals are 72 degrees apart. Adding k, in radians, turns the four flowers of a
                // cluster differently so they do not look stamped. The five petals form one path
                // and are filled together in one tint.
                const double a = petal * 2 * kPi / 5 + k;
                ellipsePath(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55, r * 0.5,
                            r * 0.36, a);
            }
            setColour(cr, mix(kBlossom, rgb(255, 245, 248), rng.unit() * 0.6f));
            cairo_fill(cr);
            cairo_arc(cr, x, y, r * 0.18, 0, 2 * kPi);
            setColour(cr, rgb(220, 90, 120));
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

void pineTree(Canvas& c, double x, double groundY, double scale, Rgb colour) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // A leaning, twisting trunk, then flat pads of needles, dark beneath and lit on top.
    cairo_move_to(cr, x - 8 * scale, groundY);
    cairo_curve_to(cr, x - 4 * scale, groundY - 60 * scale, x + 14 * scale, groundY - 100 * scale,
                   x + 4 * scale, groundY - 190 * scale);
    cairo_line_to(cr, x + 12 * scale, groundY - 190 * scale);
    cairo_curve_to(cr, x + 24 * scale, groundY - 100 * scale, x + 6 * scale, groundY - 60 * scale,
                   x + 9 * scale, groundY);
    cairo_close_path(cr);
    fillOutlined(cr, rgb(90, 62, 52), kOutline, 1.5);
    // Each row is a sideways offset, a height above the ground and a half width, all times scale.
    // They run from lowest to highest, so upper pads overlap lower ones, and the last one also
    // hides the flat top of the trunk.
    const double pads[][3] = {{-40, 90, 56}, {38, 120, 46}, {-22, 150, 44}, {20, 185, 36}};
    for (const auto& p : pads) {
        const double px = x + p[0] * scale, py = groundY - p[1] * scale, w = p[2] * scale;
        // The shape is passed to celShape as a callable that builds the path, which is why px, py
        // and w are computed before it. The outline width is not multiplied by scale, so small and
        // large pines keep the same line.
        auto pad = [&] { ellipsePath(cr, px, py, w, w * 0.38); };
        celShape(cr, pad, mix(colour, rgb(200, 230, 170), 0.25f), scaled(colour, 0.6f), 0, w * 0.14,
                 kOutline, 1.5);
    }
    cairo_restore(cr);
}

void torii(Canvas& c, double x, double groundY, double scale, double tilt, Rgb colour) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // From here on the origin is the ground midway between the posts and up is negative. Rotating
    // after this translation makes the gate lean about its foot, so a tilt does not lift it off
    // groundY. Line widths are scaled along with the shapes.
    cairo_translate(cr, x, groundY);
    cairo_rotate(cr, tilt);
    cairo_scale(cr, scale, scale);
    const Rgb shade = scaled(colour, 0.65f);
    auto part = [&](auto path, Rgb base, double shift) {
        celShape(cr, path, base, shade, shift, 0, kOutline, 2.2);
    };
    // The posts rise to -205 and the short strut below to -195, both ending behind the top beam.
    // The beam must therefore be painted after them to hide their cut ends, and the black cap last
    // of all.
    for (int side : {-1, 1}) {
        part([&] { cairo_rectangle(cr, side * 78 - 8, -205, 16, 205); }, colour, -4);
        cairo_rectangle(cr, side * 78 - 11, -14, 22, 14);
        fillOutlined(cr, rgb(40, 34, 38), kOutline, 2);
    }
    part([&] { cairo_rectangle(cr, -100, -168, 200, 12); }, colour, 0);
    part([&] { cairo_rectangle(cr, -7, -195, 14, 28); }, colour, -3);
    // The top beam, curved up at both ends with a black cap.
    auto beam = [&] {
        cairo_move_to(cr, -132, -215);
        cairo_curve_to(cr, -60, -205, 60, -205, 132, -215);
        cairo_line_to(cr, 124, -196);
        cairo_curve_to(cr, 60, -188, -60, -188, -124, -196);
        cairo_close_path(cr);
    };
    part(beam, colour, 0);
    cairo_move_to(cr, -136, -222);
    cairo_curve_to(cr, -60, -210, 60, -210, 136, -222);
    cairo_line_to(cr, 132, -213);
    cairo_curve_to(cr, 60, -203, -60, -203, -132, -213);
    cairo_close_path(cr);
    fillOutlined(cr, rgb(38, 30, 34), kOutline, 2);
    cairo_restore(cr);
}

void stoneLantern(Canvas& c, double x, double groundY, double scale, bool lit) {
    cairo_t* cr = c.cr();
    // The glow comes first so that the stone stands in front of it. It is also outside the
    // transform set below, which is why its position and radius are multiplied by scale by hand.
    if (lit) glow(c, x, groundY - 100 * scale, 90 * scale, rgb(255, 170, 80), 0.6);
    cairo_save(cr);
    cairo_translate(cr, x, groundY);
    cairo_scale(cr, scale, scale);
    const Rgb stone = rgb(150, 148, 140), shade = rgb(95, 95, 100);
    auto part = [&](auto path) { celShape(cr, path, stone, shade, -5, 0, kOutline, 2); };
    // The parts are stacked upward from the ground, each starting where the last one ended: base
    // to 14, shaft to 70, platform to 82, fire box to 122. Changing the height of one means moving
    // all those above it.
    part([&] { cairo_rectangle(cr, -30, -14, 60, 14); });
    part([&] { cairo_rectangle(cr, -10, -70, 20, 56); });
    part([&] { cairo_rectangle(cr, -28, -82, 56, 12); });
    part([&] { cairo_rectangle(cr, -20, -122, 40, 40); });
    // The opening is painted over the front of the fire box, so it has to follow it. An unlit
    // lantern keeps the opening but fills it with near black.
    cairo_rectangle(cr, -11, -114, 22, 24);
    setColour(cr, lit ? rgb(255, 210, 120) : rgb(40, 36, 40));
    cairo_fill(cr);
    part([&] {
        cairo_move_to(cr, -42, -120);
        cairo_curve_to(cr, -20, -130, -8, -146, 0, -152);
        cairo_curve_to(cr, 8, -146, 20, -130, 42, -120);
        cairo_close_path(cr);
    });
    part([&] { ellipsePath(cr, 0, -156, 7, 7); });
    cairo_restore(cr);
}

void paperLantern(Canvas& c, double x, double y, double scale, Rgb colour) {
    cairo_t* cr = c.cr();
    // Mixing the paper colour with warm yellow keeps the light looking like a flame even when the
    // lantern itself is blue or green.
    glow(c, x, y, 60 * scale, mix(colour, rgb(255, 200, 120), 0.5f), 0.55);
    cairo_save(cr);
    cairo_pattern_t* g =
        cairo_pattern_create_radial(x - 4 * scale, y - 4 * scale, 2 * scale, x, y, 20 * scale);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.95, 0.75);
    cairo_pattern_add_color_stop_rgb(g, 1, colour.r, colour.g, colour.b);
    ellipsePath(cr, x, y, 15 * scale, 20 * scale);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    ink(cr, 1.2 * scale);
    // The ribs and two nested outlines suggest the folded paper. The factor under the root is 1
    // for the middle pass and 0.8 for the other two, giving half widths of 15 and about 13.4 times
    // scale. Everything is stroked together below in one faint colour.
    for (int i = -1; i <= 1; ++i) {
        ellipsePath(cr, x, y, 15 * scale * std::sqrt(1 - i * i * 0.2), 20 * scale);
        cairo_move_to(cr, x - 14 * scale, y + i * 9 * scale);
        cairo_line_to(cr, x + 14 * scale, y + i * 9 * scale);
    }
    setColour(cr, scaled(colour, 0.6f), 0.5);
    cairo_set_line_width(cr, scale * 0.8);
    cairo_stroke(cr);
    // The dark end caps cover the paper from 18 to 23 units above and below the centre, hiding the
    // tips of the ellipse at 20, so they come last.
    cairo_rectangle(cr, x - 8 * scale, y - 23 * scale, 16 * scale, 5 * scale);
    cairo_rectangle(cr, x - 8 * scale, y + 18 * scale, 16 * scale, 5 * scale);
    setColour(cr, rgb(40, 30, 30));
    cairo_fill(cr);
    cairo_restore(cr);
}

void wisp(Canvas& c, double x, double y, double r, Rgb colour) {
    cairo_t* cr = c.cr();
    glow(c, x, y, r * 3.5, colour, 0.55);
    cairo_save(cr);
    // The outline is a drop with its point 2.2 r above the centre. With y downward, an arc from 0
    // to pi passes through the bottom, so it joins the right side to the left as the round belly.
    cairo_move_to(cr, x, y - r * 2.2);
    cairo_curve_to(cr, x + r * 0.4, y - r * 1.2, x + r, y - r * 0.6, x + r, y);
    cairo_arc(cr, x, y, r, 0, kPi);
    cairo_curve_to(cr, x - r, y - r * 0.7, x - r * 0.2, y - r, x, y - r * 2.2);
    cairo_close_path(cr);
    // The white core sits slightly below the centre, in the belly. The outer radius equals the
    // distance to the point, so the flame thins to an alpha of 0.4 just as it reaches its tip.
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y + r * 0.2, 0, x, y, r * 2.2);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.45, colour.r, colour.g, colour.b, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0.4);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void petals(Canvas& c, uint64_t seed, int count, double top, double bottom) {
    cairo_t* cr = c.cr();
    Rng rng(seed);
    cairo_save(cr);
    for (int i = 0; i < count; ++i) {
        const double x = rng.range(0, c.width()), y = rng.range(top, bottom);
        const double s = rng.range(3, 6.5f);
        // Each petal has its own save and restore, because otherwise the shifts and turns would
        // add up from one petal to the next.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.range(0, 2 * kPi));
        cairo_move_to(cr, -s, 0);
        cairo_curve_to(cr, -s * 0.5, -s * 0.7, s * 0.6, -s * 0.6, s, -s * 0.15);
        // The two short lines cut the notch of a cherry petal: the outer edge steps in from s to
        // 0.8 s at the middle. The outline returns to its starting point, so no explicit close is
        // needed.
        cairo_line_to(cr, s * 0.8, 0);
        cairo_line_to(cr, s, s * 0.15);
        cairo_curve_to(cr, s * 0.6, s * 0.6, -s * 0.5, s * 0.7, -s, 0);
        setColour(cr, mix(kBlossom, rgb(255, 250, 252), rng.unit() * 0.6f), 0.92);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

// Draws the body as a stroked curve and the head at the first point of the spine. The spine needs
// at least two points, because the second one gives the direction in which the head looks.
void snake(Canvas& c, const std::vector<Point>& spine, double thickness) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    smoothOpenPath(cr, spine);
    // One path is stroked repeatedly, so it has to be preserved until the last stroke. The dark
    // stroke is 3 wider than the body, which leaves a rim of 1.5 on each side.
    cairo_set_line_width(cr, thickness + 3);
    setColour(cr, kOutline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, thickness);
    setColour(cr, rgb(215, 220, 225));
    cairo_stroke_preserve(cr);
    cairo_translate(cr, -thickness * 0.15, -thickness * 0.2);
    cairo_set_line_width(cr, thickness * 0.45);
    setColour(cr, rgb(252, 252, 255));
    cairo_stroke(cr);
    cairo_restore(cr);
    // The head at the first point, with red eyes.
    const Point h = spine.front(), n = spine[1];
    // The angle points from the second spine point to the first, so after the rotation positive x
    // is straight ahead of the snake, and eyes and tongue can be placed without regard to how the
    // body lies.
    const double a = std::atan2(h.y - n.y, h.x - n.x);
    cairo_save(cr);
    cairo_translate(cr, h.x, h.y);
    cairo_rotate(cr, a);
    ellipsePath(cr, thickness * 0.35, 0, thickness * 0.95, thickness * 0.7);
    fillOutlined(cr, rgb(245, 246, 250), kOutline, 1.5);
    for (int side : {-1, 1}) {
        cairo_arc(cr, thickness * 0.6, side * thickness * 0.35, thickness * 0.14, 0, 2 * kPi);
        setColour(cr, rgb(220, 40, 50));
        cairo_fill(cr);
    }
    // The head ellipse ends at 1.3 times the thickness, so the tongue starts just inside it at
    // 1.25 and forks at 1.8. Its line width is fixed and does not follow the thickness.
    cairo_move_to(cr, thickness * 1.25, 0);
    cairo_line_to(cr, thickness * 1.8, 0);
    cairo_line_to(cr, thickness * 2.0, -thickness * 0.2);
    cairo_move_to(cr, thickness * 1.8, 0);
    cairo_line_to(cr, thickness * 2.0, thickness * 0.2);
    setColour(cr, rgb(220, 40, 50));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Three stacked blocks whose top lies 90 units above the ground. lionDog relies on that number to
// seat its figure, so the two must be changed together.
void pedestal(Canvas& c, double x, double groundY, double scale) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, groundY);
    cairo_scale(cr, scale, scale);
    const Rgb stone = rgb(140, 138, 132), shade = rgb(92, 92, 98);
    celShape(
        cr, [&] { cairo_rectangle(cr, -62, -30, 124, 30); }, stone, shade, -6, 0, kOutline, 2);
    celShape(
        cr, [&] { cairo_rectangle(cr, -50, -78, 100, 48); }, stone, shade, -6, 0, kOutline, 2);
    celShape(
        cr, [&] { cairo_rectangle(cr, -58, -90, 116, 12); }, stone, shade, -6, 0, kOutline, 2);
    cairo_restore(cr);
}

void lionDog(Canvas& c, double x, double groundY, double scale, int facing, bool stone,
             bool onPedestal) {
    cairo_t* cr = c.cr();
    // The pedestal is painted in canvas coordinates before the figure's own transform is set, so
    // it is not mirrored with facing and the figure overlaps it.
    if (onPedestal) pedestal(c, x, groundY, scale);
    const double base = onPedestal ? groundY - 90 * scale : groundY;
    const Rgb body = stone ? rgb(165, 162, 152) : rgb(200, 205, 190);
    const Rgb shade = stone ? rgb(105, 105, 110) : rgb(140, 150, 150);
    const Rgb mane = stone ? rgb(135, 132, 125) : rgb(120, 170, 150);
    cairo_save(cr);
    cairo_translate(cr, x, base);
    // The figure is designed looking right, and facing multiplies the x axis: 1 keeps it, -1
    // mirrors it. Zero is not allowed, as it would make the transform singular.
    cairo_scale(cr, scale * facing, scale);
    auto cel = [&](auto path, Rgb base, Rgb dark) {
        celShape(cr, path, base, dark, -5, 0, kOutline, 2.2);
    };
    // Sitting: haunch behind, chest upright, forelegs straight, a curly tail up behind.
    cel(
        [&] {
            smoothClosedPath(cr, {{-50, -70}, {-70, -110}, {-45, -130}, {-30, -100}, {-40, -60}});
        },
        mane, scaled(mane, 0.75f));
    cel(
        [&] {
            smoothClosedPath(cr, {{-48, 0}, {-55, -40}, {-30, -75}, {5, -60}, {10, 0}});
        },
        body, shade);
    cel(
        [&] {
            smoothClosedPath(cr, {{-5, -100}, {28, -110}, {40, -60}, {30, 0}, {0, 0}, {-10, -50}});
        },
        body, shade);
    // The forelegs lie over the chest and so follow it. They cover 2 to 15 and 18 to 31, and the
    // gap of 3 keeps them apart as two legs.
    for (double lx : {8.0, 24.0}) {
        cel([&] { roundedRectPath(cr, lx - 6, -55, 13, 55, 5); }, body, shade);
    }
    // The mane, the head with its big eyes and open mouth (this one is the "a" of a-un).
    cel(
        [&] {
            smoothClosedPath(cr, {{-15, -105},
                                  {-20, -140},
                                  {5, -165},
                                  {40, -160},
                                  {55, -130},
                                  {45, -100},
                                  {15, -90}});
        },
        mane, scaled(mane, 0.75f));
    cel(
        [&] {
            smoothClosedPath(cr, {{5, -145}, {40, -150}, {62, -128}, {55, -108}, {22, -108}});
        },
        body, shade);
    for (double ex : {30.0, 46.0}) {
        cairo_arc(cr, ex, -134, 5, 0, 2 * kPi);
        setColour(cr, stone ? rgb(70, 68, 66) : rgb(250, 210, 60));
        cairo_fill_preserve(cr);
        ink(cr, 1.5);
    }
    cairo_move_to(cr, 35, -117);
    cairo_curve_to(cr, 45, -108, 55, -110, 60, -118);
    ink(cr, 2);
    // Curls of the mane.
    for (int i = 0; i < 5; ++i) {
        // Three quarters of a circle leaves an open curl. Each one is stroked by itself, because
        // consecutive arcs in one path would be joined by straight lines.
        cairo_arc(cr, -8 + i * 6, -150 + i * 10, 5, 0, 1.5 * kPi);
        ink(cr, 1.3);
    }
    cairo_restore(cr);
}

void house(Canvas& c, double x, double groundY, double width, double height, Rgb wall, Rgb roof,
           double windowLight) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    const double l = x - width / 2, r = x + width / 2, top = groundY - height;
    celShape(
        cr, [&] { cairo_rectangle(cr, l, top, width, height); }, wall, scaled(wall, 0.7f), 6, 0,
        kOutline, 2);
    // Timber frame.
    for (double t : {0.0, 0.33, 0.66, 1.0})
        cairo_rectangle(cr, l + t * (width - 8), top, 8, height);
    cairo_rectangle(cr, l, top + height * 0.45, width, 6);
    setColour(cr, rgb(70, 48, 40));
    cairo_fill(cr);
    // Lattice windows, lit from within.
    for (double t : {0.12, 0.72}) {
        // All sizes are fractions of the wall, so the windows stay between the posts. On a wall
        // 200 wide they cover 24 to 60 and 144 to 180.
        const double wx = l + t * width, wy = top + height * 0.15, ww = width * 0.18,
                     wh = height * 0.25;
        cairo_rectangle(cr, wx, wy, ww, wh);
        setColour(cr, mix(rgb(60, 50, 50), rgb(255, 200, 110), windowLight));
        cairo_fill(cr);
        for (int i = 1; i < 4; ++i) {
            cairo_move_to(cr, wx + ww * i / 4, wy);
            cairo_line_to(cr, wx + ww * i / 4, wy + wh);
        }
        ink(cr, 1.5);
        // Dim windows get only their tinted panes and no glow. The glow is painted before the
        // roof, which then covers whatever light spills above the wall.
        if (windowLight > 0.3)
            glow(c, wx + ww / 2, wy + wh / 2, ww * 1.2, rgb(255, 170, 80), windowLight * 0.4);
    }
    // Roof with deep eaves.
    cairo_move_to(cr, l - width * 0.15, top + 10);
    // The eaves reach 15 percent of the width beyond each wall and the ridge ends 12 percent
    // inside it. The lower edge lies 10 pixels below the wall's top, so no gap can open between
    // them.
    cairo_line_to(cr, l + width * 0.12, top - height * 0.45);
    cairo_line_to(cr, r - width * 0.12, top - height * 0.45);
    cairo_line_to(cr, r + width * 0.15, top + 10);
    cairo_close_path(cr);
    fillOutlined(cr, roof, kOutline, 2);
    for (int i = 1; i < 8; ++i) {
        const double t = i / 8.0;
        // The lines divide both edges in equal parts, so they lean with the slope at the sides.
        // The factors 1.3 and 0.76 are the lengths of the eave and the ridge and must follow the
        // fractions used for the roof's corners.
        cairo_move_to(cr, l - width * 0.15 + t * (width * 1.3), top + 10);
        cairo_line_to(cr, l + width * 0.12 + t * (width * 0.76), top - height * 0.45);
    }
    setColour(cr, scaled(roof, 0.75f), 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void shrineFront(Canvas& c, double left, double right, double floorY, double roofY,
                 double doorLight, Rgb wood) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    const double w = right - left;
    // Sliding paper doors, lit from inside by `doorLight`.
    const Rgb paper = mix(rgb(215, 205, 180), rgb(255, 220, 150), doorLight);
    cairo_rectangle(cr, left, roofY, w, floorY - roofY);
    setColour(cr, paper);
    cairo_fill(cr);
    // The light goes over the paper but under the lattice drawn next, so the bars stand dark
    // against it. Faint doors are only tinted.
    if (doorLight > 0.2)
        glow(c, (left + right) / 2, (roofY + floorY) / 2, w * 0.5, rgb(255, 170, 80),
             doorLight * 0.35);
    // The bars are a fixed 22 and 30 pixels apart from the top left corner, whatever the size of
    // the front, so the last one need not meet the right side; the post there covers that edge.
    for (double x = left; x <= right; x += 22) {
        cairo_move_to(cr, x, roofY);
        cairo_line_to(cr, x, floorY);
    }
    for (double y = roofY; y <= floorY; y += 30) {
        cairo_move_to(cr, left, y);
        cairo_line_to(cr, right, y);
    }
    setColour(cr, scaled(wood, 0.9f));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Posts stand at the left, the middle and the right, centred by half their width of 18. Their
    // tops end behind the beam, which is painted after them.
    for (double t : {0.0, 0.5, 1.0}) {
        cairo_rectangle(cr, left + t * w - 9, roofY - 10, 18, floorY - roofY + 10);
        fillOutlined(cr, wood, kOutline, 2);
    }
    // Beam and the deep eave.
    cairo_rectangle(cr, left - 30, roofY - 26, w + 60, 20);
    fillOutlined(cr, wood, kOutline, 2);
    // The eave overhangs by 120 on each side and narrows to a top edge from left + 80 to right -
    // 80. The front must be wider than 160, or those two corners would cross.
    cairo_move_to(cr, left - 120, roofY - 20);
    cairo_curve_to(cr, left, roofY - 40, left + 40, roofY - 90, left + 80, roofY - 140);
    cairo_line_to(cr, right - 80, roofY - 140);
    cairo_curve_to(cr, right - 40, roofY - 90, right, roofY - 40, right + 120, roofY - 20);
    cairo_close_path(cr);
    fillOutlined(cr, rgb(58, 56, 66), kOutline, 2);
    cairo_restore(cr);
}

void shimenawa(Canvas& c, const std::vector<Point>& path, double thickness, bool tassels) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    smoothOpenPath(cr, path);
    cairo_set_line_width(cr, thickness + 3);
    setColour(cr, kOutline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, thickness);
    setColour(cr, rgb(215, 190, 120));
    cairo_stroke_preserve(cr);
    // The twist of the straw.
    const double dash[] = {thickness * 0.35, thickness * 0.5};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, thickness * 0.8);
    setColour(cr, rgb(170, 140, 80), 0.8);
    cairo_stroke(cr);
    // Dashes are switched off again here, or the paper strips below would be broken up too.
    cairo_set_dash(cr, nullptr, 0, 0);
    if (tassels) {
        // Strips hang only from the inner points, as the ends are where the rope is tied: four
        // points give two strips, and two or fewer give none. Writing i + 1 < size avoids the
        // wrap-around that size - 1 would cause on an empty path.
        for (size_t i = 1; i + 1 < path.size(); ++i) {
            const Point p = path[i];
            // A white paper zigzag (shide).
            cairo_move_to(cr, p.x, p.y + thickness * 0.4);
            // The steps are fixed in pixels, so a strip hangs 32 below its start whatever the
            // thickness, which only moves the start down to the lower part of the rope.
            cairo_line_to(cr, p.x + 6, p.y + thickness * 0.4 + 10);
            cairo_line_to(cr, p.x - 2, p.y + thickness * 0.4 + 16);
            cairo_line_to(cr, p.x + 6, p.y + thickness * 0.4 + 26);
            cairo_line_to(cr, p.x - 2, p.y + thickness * 0.4 + 32);
            cairo_set_line_width(cr, 5);
            setColour(cr, rgb(252, 252, 250));
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

}  // namespace orv::gen
