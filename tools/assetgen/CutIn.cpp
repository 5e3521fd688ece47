/*
 * Paints one picture from back to front, each layer covering part of the one before, so the order
 * of calls in paintCutIn() decides what hides what. The card and its banner use picture
 * coordinates and the banner is clipped to the card; the figure follows without the clip, under a
 * transform that shrinks, shifts and tilts her as a whole. The part painters share one Cairo
 * context: each builds a path and uses it up with a fill or stroke, while line width, cap and join
 * carry over until the enclosing restore.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include "Draw.h"
#include "Effects.h"
#include "Hud.h"
#include "Palette.h"

// The talisman bomb's cut-in: the heroine, large, thrusting her talismans forward with the
// wind in her hair and sleeves, over a slanted banner.
namespace orv::gen {

namespace {

constexpr double kPi = std::numbers::pi;
const Rgb kWhite{1, 1, 1};
const Rgb kSkin = rgb(255, 226, 205);
const Rgb kHair = rgb(28, 22, 34);
const Rgb kHakama = rgb(200, 28, 40);
// Measured before the figure's scaling: at 0.9 the outline comes out 2.7 pixels wide.
constexpr double kLine = 3;

// Fills the current path with a vertical gradient, then outlines it in ink.
void shade(cairo_t* cr, double top, double bottom, const std::vector<Rgb>& stops) {
    // top and bottom are in the same coordinates as the path, so the gradient tilts and shrinks
    // with the figure.
    cairo_pattern_t* pattern = linearGradient(0, top, 0, bottom, stops);
    cairo_set_source(cr, pattern);
    // The path is kept for the outline stroke below, which then uses it up, leaving the next part
    // an empty path to start from.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the source, so ours can be dropped once it is set.
    cairo_pattern_destroy(pattern);
    cairo_set_line_width(cr, kLine);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, kInk);
    cairo_stroke(cr);
}

// Strokes the whole current path in the given colour, so several separate lines can be gathered
// first and drawn by one call. The round cap it sets stays in force afterwards.
void strokeInk(cairo_t* cr, Rgb colour, double width, double alpha = 1) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    setColour(cr, colour, alpha);
    cairo_stroke(cr);
}

// The card the cut-in is painted on: slanted, so it reads as thrown in, and kept inside the
// picture, so the picture ends in the card's gold edge and never in the box's own.
const std::vector<Point> kCard = {{78, 6}, {372, 6}, {300, 606}, {6, 606}};

void card(cairo_t* cr) {
    polygonPath(cr, kCard);
    cairo_pattern_t* night = linearGradient(0, 0, 0, 600, {rgb(52, 16, 40), rgb(24, 8, 26)});
    cairo_set_source(cr, night);
    cairo_fill(cr);
    cairo_pattern_destroy(night);
}

void cardEdge(cairo_t* cr) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    polygonPath(cr, kCard);
    cairo_set_line_width(cr, 7);
    setColour(cr, kInk);
    // Both strokes are centred on the same path, so the narrower gold leaves (7 - 3.5) / 2 = 1.75
    // units of ink showing on either side of it.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3.5);
    setColour(cr, kGold);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void banner(cairo_t* cr) {
    polygonPath(cr, {{0, 430}, {380, 40}, {380, 230}, {0, 600}});
    setColour(cr, kShrineRed);
    // Filling also empties the path, so the red area is not painted over when the stripes are
    // filled.
    cairo_fill(cr);
    polygonPath(cr, {{0, 470}, {380, 80}, {380, 100}, {0, 490}});
    polygonPath(cr, {{0, 560}, {380, 170}, {380, 178}, {0, 568}});
    setColour(cr, kPaper);
    cairo_fill(cr);
    // A full moon behind her head.
    cairo_arc(cr, 205, 160, 135, 0, 2 * kPi);
    cairo_pattern_t* moon =
        radialGradient(180, 130, 10, 205, 160, 135, {rgb(255, 250, 230), rgb(242, 210, 140)});
    // The gradient's small inner circle sits up and left of the moon's centre, which puts the
    // brightest spot there and not in the middle.
    cairo_set_source(cr, moon);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(moon);
    strokeInk(cr, kGold, 5);
    // Wind lines.
    for (int i = 0; i < 5; ++i) {
        // Each line starts 14 to the right of and 48 below the one before. All of them end at x
        // 370, beyond the card's slanted side, and are cut there by the caller's clip.
        const double y = 300 + i * 48;
        cairo_move_to(cr, 250 + i * 14, y);
        cairo_line_to(cr, 370, y - 22);
    }
    strokeInk(cr, kWhite, 3, 0.9);
}

void backHair(cairo_t* cr) {
    smoothClosedPath(cr, {{122, 130},
                          {140, 70},
                          {195, 50},
                          {245, 72},
                          {275, 125},
                          {310, 190},
                          {352, 270},
                          {372, 350},
                          {340, 330},
                          {345, 390},
                          {300, 320},
                          {262, 258},
                          {230, 215},
                          {200, 190}});
    // Filled before the strands are added, since those are open curves to be stroked and not
    // filled.
    shade(cr, 50, 390, {rgb(60, 50, 75), kHair, kHair});
    // Loose strands caught by the wind.
    smoothOpenPath(cr, {{250, 120}, {300, 150}, {350, 150}, {385, 175}});
    // Strand ends may pass the picture's width of 380 because the figure's transform pulls them
    // back in: (385, 325) lands near (371, 341).
    smoothOpenPath(cr, {{280, 200}, {330, 235}, {380, 240}});
    smoothOpenPath(cr, {{320, 300}, {360, 330}, {385, 325}});
    strokeInk(cr, kHair, 3);
}

void backSleeve(cairo_t* cr) {
    smoothClosedPath(
        cr, {{238, 250}, {300, 262}, {352, 312}, {372, 392}, {330, 400}, {290, 380}, {258, 330}});
    shade(cr, 250, 400, {kWhite, rgb(230, 225, 235)});
    // The red trim follows the sleeve's lower edge and is stroked after the shading, so it covers
    // the ink outline there.
    cairo_move_to(cr, 372, 392);
    cairo_curve_to(cr, 355, 398, 340, 402, 330, 400);
    strokeInk(cr, kShrineRed, 5);
}

void hakama(cairo_t* cr) {
    polygonPath(cr, {{128, 338}, {246, 336}, {290, 450}, {360, 660}, {40, 660}, {95, 470}});
    // The skirt's lower corners, at y 660, still fall below 600 after the transform, so the
    // picture's edge cuts the cloth and no hem outline is seen.
    shade(cr, 336, 600, {rgb(230, 50, 60), kHakama, rgb(140, 15, 30)});
    // The folds spread from the middle one at x 190: the left one runs from 150 to 150 - 48 = 102,
    // the right one from 230 to 278. They start at y 350, under the sash that is painted
    // afterwards.
    for (const double x : {150.0, 190.0, 230.0}) {
        cairo_move_to(cr, x, 350);
        cairo_curve_to(cr, x - 4, 430, x + (x - 190) * 0.4, 520, x + (x - 190) * 1.2, 660);
    }
    strokeInk(cr, rgb(120, 10, 25), 2.5);
    // The sash at her waist.
    polygonPath(cr, {{124, 328}, {250, 326}, {252, 350}, {122, 352}});
    shade(cr, 326, 352, {kWhite, rgb(220, 215, 225)});
}

void torso(cairo_t* cr) {
    smoothClosedPath(cr, {{118, 262}, {160, 234}, {210, 234}, {248, 262}, {250, 330}, {124, 332}});
    shade(cr, 234, 332, {kWhite, rgb(228, 224, 236)});
    // Collar: the red under-layer shows in the V.
    polygonPath(cr, {{160, 236}, {184, 300}, {208, 236}, {198, 236}, {184, 276}, {170, 236}});
    setColour(cr, kShrineRed);
    cairo_fill(cr);
    // An open V a little outside the red band, drawn on top of it as the edge of the white collar.
    cairo_move_to(cr, 150, 238);
    cairo_line_to(cr, 184, 306);
    cairo_line_to(cr, 218, 238);
    strokeInk(cr, kInk, 2);
}

void head(cairo_t* cr) {
    // Neck, then the face turned a little to the left.
    polygonPath(cr, {{160, 200}, {190, 200}, {194, 240}, {164, 240}});
    shade(cr, 200, 240, {rgb(235, 200, 180), kSkin});
    smoothClosedPath(cr, {{132, 128},
                          {155, 98},
                          {198, 98},
                          {218, 128},
                          {214, 168},
                          {192, 196},
                          {162, 210},
                          {140, 188},
                          {130, 158}});
    shade(cr, 98, 210, {kSkin, kSkin, rgb(245, 205, 190)});
    // Eyes looking ahead, steady and fierce.
    for (const auto& eye : {Point{152, 160}, Point{192, 157}}) {
        // Everything in the loop is placed relative to the eye's centre, so moving one of the two
        // points moves its iris, highlight, lash line and brow together.
        ellipsePath(cr, eye.x, eye.y, 8, 10.5, 0);
        cairo_pattern_t* iris =
            linearGradient(0, eye.y - 10, 0, eye.y + 10, {rgb(60, 20, 30), rgb(170, 40, 55)});
        cairo_set_source(cr, iris);
        cairo_fill(cr);
        cairo_pattern_destroy(iris);
        ellipsePath(cr, eye.x - 2.5, eye.y - 4, 3, 3.5, 0);
        setColour(cr, kWhite);
        cairo_fill(cr);
        cairo_move_to(cr, eye.x - 11, eye.y - 8);
        cairo_curve_to(cr, eye.x - 4, eye.y - 14, eye.x + 6, eye.y - 14, eye.x + 12, eye.y - 9);
        strokeInk(cr, kInk, 3.5);
        // The tests on x tell the two eyes apart. The left brow runs from (142, 138) to (161,
        // 144), falling towards the nose; the right one stays level at y 137 from x 182 to 201.
        cairo_move_to(cr, eye.x - 10, eye.y - 22 + (eye.x < 170 ? 0 : 2));
        cairo_line_to(cr, eye.x + 9, eye.y - 18 + (eye.x < 170 ? 2 : -2));
        strokeInk(cr, kHair, 2.5);
    }
    cairo_move_to(cr, 168, 172);
    cairo_line_to(cr, 165, 178);
    strokeInk(cr, rgb(200, 140, 130), 1.5);
    // Mouth set firm, a touch of colour on the cheek.
    cairo_move_to(cr, 160, 189);
    cairo_curve_to(cr, 165, 191, 170, 191, 174, 188);
    strokeInk(cr, rgb(150, 60, 60), 2);
    ellipsePath(cr, 200, 178, 9, 4, 0);
    setColour(cr, rgb(255, 150, 150), 0.45);
    cairo_fill(cr);
}

void fringe(cairo_t* cr) {
    // Bangs over the forehead, cut in points.
    cairo_move_to(cr, 126, 150);
    cairo_curve_to(cr, 118, 90, 160, 62, 195, 64);
    cairo_curve_to(cr, 232, 68, 236, 110, 224, 150);
    const Point tips[] = {{214, 126}, {206, 140}, {198, 112}, {186, 136}, {176, 110},
                          {164, 134}, {156, 112}, {144, 140}, {136, 120}};
    // Continues from the curve's right-hand end at (224, 150) and zigzags back to the left: (206,
    // 140) is the point of a lock, (198, 112) the notch beside it. Closing the path joins the last
    // point to the start at (126, 150).
    for (size_t i = 0; i < std::size(tips); ++i) cairo_line_to(cr, tips[i].x, tips[i].y);
    cairo_close_path(cr);
    shade(cr, 62, 150, {rgb(70, 60, 90), kHair});
    // Locks falling beside the face, blown back.
    smoothClosedPath(cr, {{128, 140}, {122, 200}, {110, 260}, {118, 300}, {130, 250}, {140, 196}});
    smoothClosedPath(cr, {{218, 140}, {232, 190}, {262, 230}, {240, 196}, {228, 150}});
    // Both locks are in the path by now, so they share one gradient running from y 140 to 300.
    shade(cr, 140, 300, {kHair, rgb(50, 42, 62)});
    // A gleam along the crown.
    cairo_move_to(cr, 150, 84);
    cairo_curve_to(cr, 170, 74, 195, 72, 214, 84);
    strokeInk(cr, rgb(120, 110, 150), 3, 0.8);
}

void ribbon(cairo_t* cr) {
    smoothClosedPath(cr, {{238, 86}, {300, 112}, {352, 104}, {322, 124}, {262, 114}});
    smoothClosedPath(cr, {{240, 96}, {288, 150}, {330, 168}, {296, 172}, {250, 124}});
    // The tails are finished first, then the two loops, then the knot, which hides the place where
    // they meet.
    shade(cr, 86, 172, {rgb(235, 50, 60), rgb(160, 15, 30)});
    ellipsePath(cr, 232, 74, 26, 13, -0.9);
    ellipsePath(cr, 262, 98, 26, 13, 0.5);
    shade(cr, 50, 120, {rgb(240, 70, 80), rgb(170, 20, 35)});
    cairo_arc(cr, 244, 88, 8, 0, 2 * kPi);
    shade(cr, 80, 96, {rgb(250, 90, 100), rgb(190, 25, 40)});
}

// Takes the canvas and not just its context because drawTalisman needs it.
void frontArm(Canvas& c) {
    cairo_t* cr = c.cr();
    // The sleeve hangs from the raised arm and streams back.
    smoothClosedPath(
        cr,
        {{132, 258}, {84, 212}, {46, 200}, {26, 236}, {22, 318}, {52, 372}, {96, 352}, {132, 310}});
    shade(cr, 200, 372, {kWhite, rgb(225, 222, 235)});
    cairo_move_to(cr, 22, 318);
    cairo_curve_to(cr, 28, 345, 40, 362, 52, 372);
    strokeInk(cr, kShrineRed, 5);
    // Talismans fanned between her fingers, then the hand over them.
    drawTalisman(c, 30, 70, 26, 78, -0.45f);
    drawTalisman(c, 52, 58, 26, 78, -0.1f);
    drawTalisman(c, 76, 66, 26, 78, 0.3f);
    smoothClosedPath(cr, {{50, 150}, {72, 136}, {92, 146}, {88, 172}, {66, 190}, {48, 176}});
    shade(cr, 136, 190, {kSkin, rgb(240, 200, 185)});
    cairo_move_to(cr, 60, 160);
    cairo_line_to(cr, 80, 152);
    cairo_move_to(cr, 60, 170);
    cairo_line_to(cr, 80, 162);
    strokeInk(cr, rgb(190, 130, 120), 1.5);
    // The talismans glint with gathered power.
    for (const auto& glint : {Point{28, 60}, Point{110, 52}, Point{64, 36}}) {
        cairo_move_to(cr, glint.x, glint.y - 12);
        for (int i = 1; i <= 4; ++i) {
            // The angles run right, down, left and back to the top: i = 1 gives 0 and the point (x
            // + 12, y). With both control points at the centre, each side bends inwards and leaves
            // a thin four-pointed star.
            const double a = -kPi / 2 + i * kPi / 2;
            cairo_curve_to(cr, glint.x, glint.y, glint.x, glint.y, glint.x + std::cos(a) * 12,
                           glint.y + std::sin(a) * 12);
        }
        cairo_close_path(cr);
        cairo_set_line_width(cr, 1.5);
        fillOutlined(cr, rgb(255, 250, 215), kGold, 1.5);
    }
    // Wrist and cuff.
    polygonPath(cr, {{50, 178}, {70, 188}, {78, 214}, {46, 206}});
    // Painted last so that it covers the lower edge of the hand and the top of the sleeve where
    // they meet.
    shade(cr, 178, 214, {kSkin, rgb(240, 200, 185)});
}

}  // namespace

void paintCutIn(Canvas& c, int) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    card(cr);
    polygonPath(cr, kCard);
    // Clipping uses up the path, which is why the card's outline was traced again after card() had
    // filled it.
    cairo_clip(cr);
    banner(cr);
    cairo_restore(cr);
    // Drawn once the clip is gone; inside it the outer half of the edge strokes would be cut away.
    cardEdge(cr);
    // She leans into the throw and steps out of the card, whole inside the picture.
    cairo_save(cr);
    // Cairo applies the transform written last to the points first. The figure is turned about
    // (200, 600), moved 25 to the right, then scaled by 0.9 about (200, 600), so that point ends
    // at (222.5, 600). The negative angle, about 4 degrees, leans her head to the left.
    cairo_translate(cr, 200, 600);
    cairo_scale(cr, 0.9, 0.9);
    cairo_translate(cr, -200, -600);
    cairo_translate(cr, 225, 600);
    cairo_rotate(cr, -0.07);
    cairo_translate(cr, -200, -600);
    // Hair and far sleeve come first to lie behind the body; the fringe follows the head and
    // ribbon so that it overlaps both, and the near arm covers them all.
    backHair(cr);
    backSleeve(cr);
    hakama(cr);
    torso(cr);
    head(cr);
    ribbon(cr);
    fringe(cr);
    frontArm(c);
    cairo_restore(cr);
}

}  // namespace orv::gen
