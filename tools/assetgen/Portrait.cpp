/*
 * Paints a cel-shaded figure with cairo from a Look, which holds colours and styles, and a Stance,
 * which holds place, posture and expression. drawPerson puts the origin on the ground under the
 * figure and makes one head one unit, and the part painters work in those units. Depth comes from
 * paint order alone, so the order of calls in drawPerson is the layering of the picture. handPoint
 * and headPoint redo the same transform in plain arithmetic, for callers that need canvas
 * positions.
 */
#include "Portrait.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Palette.h"

namespace orv::gen {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kLine = 0.045;  // ink line width in heads
const Rgb kLineInk = rgb(52, 30, 36);
// Shared by the bib in drawTorso and the seated lap in drawPerson, so the two read as one cloth.
const Rgb kApron = rgb(252, 250, 240);

// Where the parts of a body sit, in heads above the ground (y negative is up).
struct Frame {
    double waistY, shoulderY, headY;
};

// Only the waist depends on the posture; shoulders and head are stacked on it. Standing gives
// -3.45, -4.75 and -5.47. The head's value is its centre, and the chin lies 0.5 below that, so
// 0.22 of neck shows above the shoulder line.
Frame frameFor(Posture posture) {
    const double waist = posture == Posture::Stand     ? -3.45
                         : posture == Posture::SitEdge ? -2.35
                                                       : -1.3;
    return {waist, waist - 1.3, waist - 1.3 - 0.72};
}

// Darkens the colour, then pulls it a little toward the stance's tint, so that all the parts of
// one person fall into the same coloured shadow.
Rgb shadeOf(Rgb base, const Stance& s) {
    return mix(scaled(base, 0.78f), s.shadeTint, 0.22f);
}

// The shoulders, with the body leaned about the waist; near shoulder first.
Point rotateAboutWaist(Point p, double waistY, double lean) {
    // The same turn that drawPerson's `leaned` asks of cairo, done by hand because the arms are
    // drawn outside that rotation. A point 1.22 above the waist with a lean of 0.1 moves about
    // 0.12 toward positive x. If the two ever differ, the arms come away from the body.
    const double dy = p.y - waistY;
    return {static_cast<float>(p.x * std::cos(lean) - dy * std::sin(lean)),
            static_cast<float>(waistY + p.x * std::sin(lean) + dy * std::cos(lean))};
}

Point shoulder(const Stance& s, bool nearSide, const Look& look) {
    const Frame f = frameFor(s.posture);
    const double side = s.fromBehind ? 1 : -1;  // from behind, the near side swaps
    // Turning shortens the far shoulder and leaves the near one alone. With build 1 and turn 1,
    // seen from the front, the near one is at x = -0.56 and the far one at 0.56 * 0.7 = 0.39.
    const double width = 0.56 * look.build * (nearSide ? 1 : 1 - 0.3 * s.turn);
    const double x = (nearSide ? side : -side) * width;
    return rotateAboutWaist({static_cast<float>(x), static_cast<float>(f.shoulderY + 0.08)},
                            f.waistY, s.lean);
}

// A hand is an offset from its own leaned shoulder. The offset itself isn't turned by the lean, so
// a hand moves along with the body but keeps its direction. drawArm and handPoint both go through
// here, which keeps an object placed at handPoint in the drawn hand.
Point handOf(const Stance& s, bool nearSide, const Look& look) {
    const Point sh = shoulder(s, nearSide, look);
    const Point h = nearSide ? s.nearHand : s.farHand;
    return {sh.x + h.x, sh.y + h.y};
}

void toCanvas(cairo_t* cr, const Stance& s) {
    // The move comes before the scale, so x and ground are canvas units while all that follows is
    // in heads. A facing of -1 mirrors x alone. Line widths scale as well, which is why kLine is
    // given in heads.
    cairo_translate(cr, s.x, s.ground);
    cairo_scale(cr, s.size * s.facing, s.size);
}

// Strokes and uses up the current path. Width, round caps and colour stay set afterwards, and some
// later strokes that set only width and colour lean on the round caps.
void strokeInk(cairo_t* cr, double width = kLine) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, kLineInk);
    cairo_stroke(cr);
}

// A soft band of light along the top of a shape already set as the clip.
void sheen(cairo_t* cr, double cx, double cy, double r, Rgb light, double alpha) {
    cairo_save(cr);
    cairo_new_path(cr);
    // With y pointing down, 1.5 pi is straight up, so the arc runs from about 40 degrees left of
    // the top to 22 degrees right of it. The caller's clip cuts off whatever leaves the hair.
    cairo_arc(cr, cx, cy, r, kPi * 1.28, kPi * 1.62);
    cairo_set_line_width(cr, 0.045);
    setColour(cr, light, alpha);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// --- Hair -----------------------------------------------------------------------------------

// The mass of hair behind the head and shoulders, seen from the front.
void backHairPath(cairo_t* cr, const Look& look) {
    // The outlines are in head space: the origin is the head's centre, the crown is near -0.8 and
    // the chin near 0.5. There is no default, so a new style needs its own case or its back hair
    // has no outline.
    switch (look.hairStyle) {
        case Hair::LongTied:
            // Ends at 1.2, which on a standing figure is -5.47 + 1.2 = -4.27, behind the chest.
            // The full tail is drawn in drawHeadBack alone.
            smoothClosedPath(cr, {{-0.5, -0.2},
                                  {-0.42, -0.62},
                                  {0, -0.8},
                                  {0.42, -0.62},
                                  {0.52, -0.1},
                                  {0.5, 0.6},
                                  {0.38, 1.2},
                                  {-0.38, 1.2},
                                  {-0.52, 0.6}});
            break;
        case Hair::LongLoose:
        case Hair::Petal:
        case Hair::Moon:
            // The tips at 2.2 reach -3.27 on a standing figure, just under the waist, and at 0.78
            // out they are wider than the torso, so they show on both sides of it.
            smoothClosedPath(cr, {{-0.52, -0.2},
                                  {-0.42, -0.64},
                                  {0, -0.8},
                                  {0.42, -0.64},
                                  {0.54, -0.1},
                                  {0.66, 1.0},
                                  {0.78, 2.2},
                                  {0.2, 2.0},
                                  {-0.2, 2.0},
                                  {-0.78, 2.2},
                                  {-0.66, 1.0}});
            break;
        case Hair::Fox:
            smoothClosedPath(cr, {{-0.52, -0.2},
                                  {-0.42, -0.64},
                                  {0, -0.8},
                                  {0.42, -0.64},
                                  {0.55, 0},
                                  {0.62, 0.8},
                                  {0, 0.7},
                                  {-0.62, 0.8},
                                  {-0.55, 0}});
            break;
        case Hair::Bob:
            smoothClosedPath(cr, {{-0.5, -0.2},
                                  {-0.42, -0.64},
                                  {0, -0.8},
                                  {0.42, -0.64},
                                  {0.54, -0.05},
                                  {0.56, 0.42},
                                  {0.3, 0.5},
                                  {-0.3, 0.5},
                                  {-0.56, 0.42},
                                  {-0.54, -0.05}});
            break;
        case Hair::Bun:
            ellipsePath(cr, 0.05, -0.72, 0.3, 0.22);
            smoothClosedPath(cr, {{-0.48, 0},
                                  {-0.45, -0.5},
                                  {0, -0.68},
                                  {0.45, -0.5},
                                  {0.48, 0},
                                  {0.3, 0.12},
                                  {-0.3, 0.12}});
            break;
        case Hair::Cropped:
            smoothClosedPath(
                cr, {{-0.47, 0}, {-0.45, -0.52}, {0, -0.68}, {0.45, -0.52}, {0.47, 0}, {0, 0.05}});
            break;
    }
}

// The fringe over the forehead: an arc over the skull, then pointed strands back across.
void fringePath(cairo_t* cr, const Look& look, double turn) {
    const bool tidy = look.hairStyle == Hair::Bun || look.hairStyle == Hair::Cropped;
    const double part = 0.1 * turn;
    // Starts afresh so that cairo doesn't join the arc to an earlier point with a straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -0.1, 0.5, kPi * 0.95, kPi * 2.05);
    const int strands = tidy ? 4 : 6;
    const double left = -0.5, right = 0.5;
    const double tipY = tidy ? -0.2 : 0.02, notchY = tidy ? -0.26 : -0.1;
    double x = right;
    cairo_line_to(cr, right, tidy ? -0.1 : 0.16);
    // The arc ends at the right temple, so the strands are laid from right to left to carry the
    // outline on round without crossing itself.
    for (int i = strands - 1; i >= 0; --i) {
        // With six strands the first spans x = 0.5 to -0.5 + 5/6 = 0.33. Its tip sits halfway at
        // 0.42, and a turn of 1 pushes that 0.1 further.
        const double next = left + (right - left) * i / strands;
        const double tipX = (x + next) / 2 + part;
        // The unevenness comes from the strand's index and not from a generator: drawHeadFront
        // lays this path for the shadow, the hair and the clip, and the three must match.
        const double dip = tipY + 0.03 * std::sin(i * 2.1);
        cairo_curve_to(cr, x - 0.02, notchY + 0.02, tipX + 0.04, dip - 0.04, tipX, dip);
        // The last strand ends at temple height instead of at a notch, to mirror the start on the
        // right.
        cairo_curve_to(cr, tipX - 0.02, dip - 0.05, next + 0.03, notchY + 0.03, next,
                       i == 0 ? (tidy ? -0.1 : 0.16) : notchY);
        x = next;
    }
    cairo_close_path(cr);
}

// The locks that fall beside the face to the chest, tied in the accent colour for the heroine.
void sideLocks(cairo_t* cr, const Look& look, const Stance& s, Rgb shade) {
    if (look.hairStyle != Hair::LongTied && look.hairStyle != Hair::LongLoose &&
        look.hairStyle != Hair::Petal && look.hairStyle != Hair::Moon &&
        look.hairStyle != Hair::Fox)
        return;
    // Measured from the head's centre, so 1.45 falls well past the chin at 0.5, onto the chest.
    const double length = look.hairStyle == Hair::Fox ? 0.95 : 1.45;
    for (int side : {-1, 1}) {
        // A turn draws in just the lock on the positive side, from 0.44 to 0.38 at turn 1, in step
        // with the narrowing of the face there.
        const double x = side * (0.44 - (side > 0 ? 0.06 * s.turn : 0));
        auto path = [&] {
            smoothClosedPath(
                cr,
                {{static_cast<float>(x - 0.09), -0.05},
                 {static_cast<float>(x + 0.09), -0.05},
                 {static_cast<float>(x + side * 0.05 + 0.07), static_cast<float>(length * 0.6)},
                 {static_cast<float>(x + side * 0.03), static_cast<float>(length)},
                 {static_cast<float>(x + side * 0.05 - 0.08), static_cast<float>(length * 0.6)}});
        };
        celShape(cr, path, look.hair, shade, 0.04, 0.03, kLineInk, kLine * 0.8);
        if (look.hairStyle == Hair::LongTied) {
            cairo_save(cr);
            // The tie is 0.16 wide and centred where the lock has drifted outward, at 0.55 of its
            // length, about 0.8 below the head's centre.
            roundedRectPath(cr, x + side * 0.035 - 0.08, length * 0.55, 0.16, 0.16, 0.04);
            fillOutlined(cr, look.accent, kLineInk, kLine * 0.7);
            cairo_restore(cr);
        }
    }
}

// --- Face -----------------------------------------------------------------------------------

void facePath(cairo_t* cr, double turn) {
    // The skull stays put while the chin slides and the jaw follows by fractions of its shift. At
    // turn 1 the chin is at 0.09, the left jaw moves from -0.28 to -0.23, the right jaw from 0.28
    // to 0.35, and the right cheek pulls in from 0.43 to 0.40.
    const float chin = static_cast<float>(0.09 * turn);
    smoothClosedPath(cr, {{-0.45, -0.25},
                          {-0.44, 0.1},
                          {static_cast<float>(-0.28 + chin * 0.6), 0.36},
                          {chin, 0.5},
                          {static_cast<float>(0.28 + chin * 0.8), 0.34},
                          {static_cast<float>(0.43 - chin * 0.3), 0.08},
                          {0.45, -0.25},
                          {0, -0.55}});
}

// Paints one eye centred on x, y. `side` is -1 for the left eye and 1 for the right, and mirrors
// the parts that belong to the outer or inner corner. The open eye is built in two stages: white,
// iris and glints inside a clip, then the lashes and any tear after the clip is lifted.
void drawEye(cairo_t* cr, double x, double y, double w, const Look& look, const Stance& s,
             int side) {
    const double h = w * 1.15;
    cairo_save(cr);
    switch (s.eyes) {
        case Eyes::Smile:
        case Eyes::Closed:
            cairo_new_path(cr);
            // Angles grow clockwise here. From 1.15 to 1.85 pi the arc passes over the top and
            // makes a raised arch; going backward from 0.85 to 0.15 pi it passes under the bottom
            // and makes a lowered lid.
            if (s.eyes == Eyes::Smile)
                cairo_arc(cr, x, y + 0.04, w * 0.5, kPi * 1.15, kPi * 1.85);
            else
                cairo_arc_negative(cr, x, y - 0.02, w * 0.5, kPi * 0.85, kPi * 0.15);
            strokeInk(cr, kLine * 1.2);
            cairo_restore(cr);
            return;
        default:
            break;
    }
    // A half-shut eye lowers its upper edge nearly to the middle: with h = 0.23 the edge is 0.01
    // above the centre instead of 0.115. The lash line is built on the same value, so it comes
    // down with the lid.
    const double top = s.eyes == Eyes::Half ? y - h * 0.05 : y - h * 0.5;
    // White of the eye, then the iris.
    cairo_new_path(cr);
    cairo_move_to(cr, x - w * 0.5, top + 0.02);
    cairo_curve_to(cr, x - w * 0.3, top - 0.02, x + w * 0.3, top - 0.02, x + w * 0.5, top + 0.02);
    cairo_line_to(cr, x + w * 0.45, y + h * 0.45);
    cairo_curve_to(cr, x + w * 0.2, y + h * 0.55, x - w * 0.2, y + h * 0.55, x - w * 0.45,
                   y + h * 0.45);
    cairo_close_path(cr);
    setColour(cr, rgb(255, 252, 250));
    // The path is kept so that the white of the eye also becomes the clip.
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // At full sideways gaze the iris reaches 0.25 + 0.36 = 0.61 of w from the centre, past the
    // white's 0.5, and the clip trims it. The same clip hides the top of the iris when the eye is
    // half shut.
    const double ix = x + s.lookAt.x * w * 0.25, iy = y + s.lookAt.y * h * 0.2 + 0.01;
    const Rgb iris = s.eyes == Eyes::Blank ? mix(look.iris, rgb(150, 150, 160), 0.5f) : look.iris;
    // The gradient is set around iy, so its dark top and bright bottom travel with the gaze.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, iy - h * 0.5, 0, iy + h * 0.5);
    cairo_pattern_add_color_stop_rgb(g, 0, iris.r * 0.35, iris.g * 0.35, iris.b * 0.35);
    cairo_pattern_add_color_stop_rgb(g, 1, std::min(1.0f, iris.r * 1.5f),
                                     std::min(1.0f, iris.g * 1.5f), std::min(1.0f, iris.b * 1.5f));
    ellipsePath(cr, ix, iy, w * 0.36, h * 0.48);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    ellipsePath(cr, ix, iy + 0.01, w * 0.16, h * 0.24);
    setColour(cr, scaled(iris, 0.25f));
    cairo_fill(cr);
    // A blank stare is made by the greyed iris above together with the lack of any glint.
    if (s.eyes != Eyes::Blank) {
        // The large glint sits toward the nose in both eyes, while the small one below is to the
        // right in both.
        ellipsePath(cr, ix - w * 0.14 * side, iy - h * 0.2, w * 0.11, h * 0.11);
        setColour(cr, rgb(255, 255, 255));
        cairo_fill(cr);
        ellipsePath(cr, ix + w * 0.12, iy + h * 0.22, w * 0.05, h * 0.05);
        cairo_fill(cr);
    }
    if (s.eyes == Eyes::Tearful) {
        // The rectangle is wider than the eye on purpose of the clip, which cuts it to the lower
        // part of the eye as standing water.
        cairo_rectangle(cr, x - w, y + h * 0.2, 2 * w, h);
        setColour(cr, rgb(180, 220, 255), 0.45);
        cairo_fill(cr);
    }
    // The lashes reach 0.55 of w and the flick 0.62, outside the white, so the clip has to go
    // before they are drawn.
    cairo_restore(cr);
    // The upper lash line, heavy, with a flick at the outer corner.
    cairo_new_path(cr);
    cairo_move_to(cr, x - w * 0.55, top + 0.04);
    cairo_curve_to(cr, x - w * 0.3, top - 0.03, x + w * 0.3, top - 0.03, x + w * 0.55, top + 0.04);
    cairo_move_to(cr, x + w * 0.5 * side, top + 0.03);
    cairo_line_to(cr, x + w * 0.62 * side, top + 0.06);
    strokeInk(cr, kLine * 1.6);
    cairo_new_path(cr);
    cairo_move_to(cr, x - w * 0.15, y + h * 0.52);
    cairo_line_to(cr, x + w * 0.15, y + h * 0.52);
    strokeInk(cr, kLine * 0.4);
    // The running tear lies on the cheek below the eye, which is why it is apart from the water
    // inside the clip. Its round ends come from the strokeInk call just before.
    if (s.eyes == Eyes::Tearful) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + w * 0.3 * side, y + h * 0.6);
        cairo_curve_to(cr, x + w * 0.35 * side, y + h * 1.0, x + w * 0.2 * side, y + h * 1.3,
                       x + w * 0.3 * side, y + h * 1.6);
        cairo_set_line_width(cr, 0.035);
        setColour(cr, rgb(200, 235, 255), 0.9);
        cairo_stroke(cr);
    }
}

void drawFace(cairo_t* cr, const Look& look, const Stance& s) {
    const double t = s.turn;
    // Skin gets a rosy pull on top of the common shade, so its shadow is warmer than that of the
    // cloth.
    const Rgb skinShade = mix(shadeOf(look.skin, s), rgb(230, 150, 150), 0.2f);
    celShape(
        cr, [&] { facePath(cr, t); }, look.skin, skinShade, 0.07, 0.02, kLineInk, kLine);
    const double cx = 0.14 * t;  // the middle of the features
    const double eyeY = 0.165;
    // At turn 1 the centre moves to 0.14 and the spacing shrinks to 0.19. The left eye then sits
    // at -0.05 with its full width of 0.2, and the right one at 0.30 with 0.15.
    const double sep = 0.215 * (1 - 0.1 * t);
    // Age and sex are read from the hair style alone. Giving a Look a bun or cropped hair
    // therefore changes its eyes, brows, cheeks and wrinkles as well.
    const bool elder = look.hairStyle == Hair::Bun;
    const bool man = look.hairStyle == Hair::Cropped;
    const double w = elder || man ? 0.13 : 0.2;
    // Far eye (toward the turn) narrower, the near one full.
    drawEye(cr, cx - sep, eyeY, w, look, s, -1);
    drawEye(cr, cx + sep * (1 - 0.15 * t), eyeY, w * (1 - 0.25 * t), look, s, 1);
    // Brows.
    for (int side : {-1, 1}) {
        const double bx = cx + side * sep * (side > 0 ? 1 - 0.15 * t : 1);
        const double lift = s.mouth == Mouth::Wobble ? -0.04 * side : 0;
        cairo_new_path(cr);
        cairo_move_to(cr, bx - 0.08, eyeY - 0.17 + (man ? 0.03 : 0) - lift);
        cairo_line_to(cr, bx + 0.08, eyeY - 0.18 + lift);
        strokeInk(cr, man ? kLine * 1.5 : kLine * 0.7);
    }
    // Nose: a small shadow stroke.
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 0.04, 0.24);
    cairo_line_to(cr, cx + 0.02, 0.27);
    strokeInk(cr, kLine * 0.7);
    // Mouth.
    const double my = 0.385;
    cairo_new_path(cr);
    switch (s.mouth) {
        case Mouth::Smile:
            // Drawn backward through the bottom of the circle, so the curve hangs down; its lowest
            // point is at my - 0.06 + 0.07, just under the mouth line.
            cairo_arc_negative(cr, cx, my - 0.06, 0.07, kPi * 0.8, kPi * 0.2);
            strokeInk(cr, kLine * 0.8);
            break;
        case Mouth::Beam:
            cairo_move_to(cr, cx - 0.09, my - 0.02);
            cairo_curve_to(cr, cx - 0.07, my + 0.09, cx + 0.07, my + 0.09, cx + 0.09, my - 0.02);
            cairo_close_path(cr);
            fillOutlined(cr, rgb(190, 70, 80), kLineInk, kLine * 0.7);
            break;
        case Mouth::Neutral:
            cairo_move_to(cr, cx - 0.05, my);
            cairo_line_to(cr, cx + 0.05, my);
            strokeInk(cr, kLine * 0.7);
            break;
        case Mouth::Wobble:
            cairo_move_to(cr, cx - 0.06, my + 0.01);
            cairo_curve_to(cr, cx - 0.03, my - 0.03, cx + 0.03, my + 0.03, cx + 0.06, my - 0.01);
            strokeInk(cr, kLine * 0.7);
            break;
    }
    // An elder has faint cheeks whether or not the stance asks for a blush, and asking for one
    // doesn't strengthen them.
    if (s.blush || elder) {
        for (int side : {-1, 1}) {
            ellipsePath(cr, cx + side * (sep + 0.04), 0.27, 0.08, 0.035);
            setColour(cr, rgb(240, 120, 130), elder ? 0.18 : 0.4);
            cairo_fill(cr);
        }
    }
    if (elder) {
        // Lines of age at the corners of the eyes.
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx + side * (sep + 0.09), eyeY + 0.02);
            cairo_line_to(cr, cx + side * (sep + 0.13), eyeY + 0.05);
            strokeInk(cr, kLine * 0.5);
        }
    }
}

// Ears, horns, leaves and ribbons that sit on the head.
void headExtras(cairo_t* cr, const Look& look, const Stance& s, bool front) {
    // Works in head space and draws nothing unless `front` is set. The apron and the petal sleeves
    // belong to the body, so they fall through to the default here and are handled by drawTorso
    // and drawArm.
    const Rgb hairShade = shadeOf(look.hair, s);
    switch (look.extra) {
        case Extra::FoxParts:
            if (!front) break;
            for (int side : {-1, 1}) {
                auto ear = [&] {
                    polygonPath(cr, {{static_cast<float>(side * 0.16), -0.55},
                                     {static_cast<float>(side * 0.48), -1.05},
                                     {static_cast<float>(side * 0.46), -0.42}});
                };
                celShape(cr, ear, look.hair, hairShade, 0.05, 0, kLineInk, kLine);
                polygonPath(cr, {{static_cast<float>(side * 0.26), -0.55},
                                 {static_cast<float>(side * 0.44), -0.88},
                                 {static_cast<float>(side * 0.42), -0.52}});
                setColour(cr, rgb(255, 235, 220));
                cairo_fill(cr);
            }
            // The leaf on top.
            cairo_save(cr);
            cairo_translate(cr, -0.05, -0.62);
            // Half a radian tips the leaf about 29 degrees to the left. The vein is drawn in the
            // same turned space and so stays along its middle.
            cairo_rotate(cr, -0.5);
            ellipsePath(cr, 0, -0.12, 0.1, 0.2);
            fillOutlined(cr, rgb(90, 170, 70), kLineInk, kLine * 0.8);
            cairo_move_to(cr, 0, 0.1);
            cairo_line_to(cr, 0, -0.28);
            strokeInk(cr, kLine * 0.5);
            cairo_restore(cr);
            break;
        case Extra::Horns:
            if (!front) break;
            for (int side : {-1, 1}) {
                polygonPath(cr, {{static_cast<float>(side * 0.18), -0.52},
                                 {static_cast<float>(side * 0.3), -0.86},
                                 {static_cast<float>(side * 0.32), -0.5}});
                fillOutlined(cr, rgb(235, 220, 190), kLineInk, kLine * 0.8);
            }
            break;
        case Extra::Headband:
            if (!front) break;
            cairo_new_path(cr);
            cairo_arc(cr, 0, -0.08, 0.5, kPi * 1.05, kPi * 1.95);
            cairo_set_line_width(cr, 0.1);
            setColour(cr, rgb(245, 245, 240));
            cairo_stroke(cr);
            break;
        default:
            break;
    }
    if (look.hairStyle == Hair::Bob && front) {
        // A flower pin above the ear.
        cairo_save(cr);
        cairo_translate(cr, -0.36, -0.3);
        for (int i = 0; i < 5; ++i) {
            // Petals stand 72 degrees apart. Their centres are about 0.08 from one another and
            // each has a radius of 0.06, so they overlap into a closed ring.
            const double a = i * 2 * kPi / 5;
            ellipsePath(cr, 0.07 * std::cos(a), 0.07 * std::sin(a), 0.06, 0.06);
            setColour(cr, look.accent);
            cairo_fill(cr);
        }
        ellipsePath(cr, 0, 0, 0.04, 0.04);
        setColour(cr, rgb(255, 240, 200));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    if (look.hairStyle == Hair::Moon && front) {
        // A crescent ornament.
        cairo_new_path(cr);
        cairo_arc(cr, 0.3, -0.45, 0.12, 0, 2 * kPi);
        cairo_new_sub_path(cr);
        // The second circle runs the opposite way, so under cairo's default winding rule the area
        // both cover cancels out and stays open. Run in the same direction, it would be filled.
        cairo_arc_negative(cr, 0.35, -0.48, 0.1, 2 * kPi, 0);
        setColour(cr, kGold);
        cairo_fill(cr);
    }
}

void drawHeadFront(cairo_t* cr, const Look& look, const Stance& s) {
    const Rgb hairShade = shadeOf(look.hair, s);
    // The face goes first and the hair is laid over it, then the locks, then the ornaments, which
    // need to cover the fringe.
    drawFace(cr, look, s);
    // The fringe's shadow on the forehead.
    cairo_save(cr);
    facePath(cr, s.turn);
    cairo_clip(cr);
    // The clip is already fixed on the face, so this moves the fringe's shape and not the clip.
    // The shadow falls a little down and to the side, and only on skin.
    cairo_translate(cr, 0.03, 0.06);
    fringePath(cr, look, s.turn);
    setColour(cr, shadeOf(look.skin, s), 0.7);
    cairo_fill(cr);
    cairo_restore(cr);
    auto fringe = [&] { fringePath(cr, look, s.turn); };
    celShape(cr, fringe, look.hair, hairShade, 0.06, 0.04, kLineInk, kLine);
    cairo_save(cr);
    fringePath(cr, look, s.turn);
    cairo_clip(cr);
    // The band's radius of 0.42 keeps it inside the fringe's outer arc of 0.5, and the clip breaks
    // it off at the strands.
    sheen(cr, 0, -0.1, 0.42, mix(look.hair, s.light, 0.5f), 0.6);
    cairo_restore(cr);
    sideLocks(cr, look, s, hairShade);
    headExtras(cr, look, s, true);
}

void drawHeadBack(cairo_t* cr, const Look& look, const Stance& s) {
    const Rgb hairShade = shadeOf(look.hair, s);
    // Lengths run from the head's centre. A tied tail of 2.6 ends at -2.87 on a standing figure,
    // below the waist at -3.45. The last value serves the three loose long styles.
    const double length = look.hairStyle == Hair::LongTied  ? 2.6
                          : look.hairStyle == Hair::Bob     ? 0.5
                          : look.hairStyle == Hair::Bun     ? 0.2
                          : look.hairStyle == Hair::Cropped ? 0.15
                          : look.hairStyle == Hair::Fox     ? 0.8
                                                            : 2.4;
    // The tied hair narrows to 0.3 at the end, where the others stay 0.5 wide.
    const double tail = look.hairStyle == Hair::LongTied ? 0.3 : 0.5;
    auto mass = [&] {
        smoothClosedPath(cr, {{-0.5, -0.1},
                              {-0.42, -0.6},
                              {0, -0.75},
                              {0.42, -0.6},
                              {0.5, -0.1},
                              {0.4, 0.6},
                              {static_cast<float>(tail), static_cast<float>(length)},
                              {0, static_cast<float>(length + 0.15)},
                              {static_cast<float>(-tail), static_cast<float>(length)},
                              {-0.4, 0.6}});
    };
    celShape(cr, mass, look.hair, hairShade, 0.08, 0.05, kLineInk, kLine);
    cairo_save(cr);
    // The outline is laid again because the clip needs a path of its own.
    mass();
    cairo_clip(cr);
    sheen(cr, 0, -0.1, 0.42, mix(look.hair, s.light, 0.4f), 0.45);
    cairo_restore(cr);
    if (look.hairStyle == Hair::LongTied) {
        // The red ribbon tying it low, a bow with two tails.
        cairo_save(cr);
        // The bow sits at 0.75, just under the point where the hair begins to narrow.
        cairo_translate(cr, 0, 0.75);
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, side * 0.2, -0.25, side * 0.42, -0.05, side * 0.3, 0.1);
            cairo_close_path(cr);
            fillOutlined(cr, look.accent, kLineInk, kLine * 0.8);
            polygonPath(cr, {{0, 0},
                             {static_cast<float>(side * 0.12), 0.45},
                             {static_cast<float>(side * 0.22), 0.4}});
            fillOutlined(cr, look.accent, kLineInk, kLine * 0.8);
        }
        ellipsePath(cr, 0, 0, 0.07, 0.07);
        fillOutlined(cr, scaled(look.accent, 0.8f), kLineInk, kLine * 0.8);
        cairo_restore(cr);
    }
    // Ears and horns rise above the crown and so are visible from behind as well, which is why
    // they are added over the hair.
    if (look.extra == Extra::FoxParts || look.extra == Extra::Horns) {
        Stance front = s;
        front.fromBehind = false;
        Look noLeaf = look;
        headExtras(cr, noLeaf, front, true);
    }
}

// --- Body -----------------------------------------------------------------------------------

// The lap of a seated person, toward the viewer.
void drawLap(cairo_t* cr, double build, double waistY) {
    // Only lays the path; the callers choose the colour. It runs from 0.05 above the waist to 0.9
    // below it and widens with the build.
    roundedRectPath(cr, -0.7 * build, waistY - 0.05, 1.4 * build, 0.95, 0.35);
}

void drawLower(cairo_t* cr, const Look& look, const Stance& s, const Frame& f) {
    const Rgb shade = shadeOf(look.lower, s);
    const double b = look.build;
    const double w = f.waistY;
    switch (s.posture) {
        case Posture::Stand: {
            // Half the width of the hem, before the build is applied; the flared style needs the
            // wider one for its pleats.
            const double hem = look.lowerStyle == Lower::Hakama ? 0.78 : 0.58;
            auto path = [&] {
                smoothClosedPath(cr, {{static_cast<float>(-0.46 * b), static_cast<float>(w)},
                                      {static_cast<float>(0.46 * b), static_cast<float>(w)},
                                      {static_cast<float>(0.6 * b), static_cast<float>(w * 0.5)},
                                      {static_cast<float>(hem * b), -0.2},
                                      {0, -0.12},
                                      {static_cast<float>(-hem * b), -0.2},
                                      {static_cast<float>(-0.6 * b), static_cast<float>(w * 0.5)}});
            };
            // Feet peeking under the hem.
            for (int side : {-1, 1}) {
                // Drawn before the skirt, which then covers the upper part of the feet.
                ellipsePath(cr, side * 0.22 + 0.06, -0.06, 0.17, 0.08);
                fillOutlined(cr, rgb(250, 250, 248), kLineInk, kLine * 0.8);
            }
            celShape(cr, path, look.lower, shade, 0.12, 0, kLineInk, kLine);
            if (look.lowerStyle == Lower::Hakama) {
                for (double x : {-0.3, -0.1, 0.12, 0.32}) {
                    // Each pleat is narrower at the waist than at the hem, so the set fans out:
                    // the one at -0.3 runs from -0.24 to -0.42. These positions don't follow the
                    // build.
                    cairo_move_to(cr, x * 0.8, w + 0.3);
                    cairo_line_to(cr, x * 1.4, -0.3);
                }
                setColour(cr, scaled(shade, 0.85f), 0.9);
                cairo_set_line_width(cr, 0.03);
                cairo_stroke(cr);
            }
            break;
        }
        case Posture::SitEdge: {
            // Seen from the front the shins hang to the ground (the lap comes after the body);
            // from behind only the seat shows.
            if (s.fromBehind) {
                celShape(
                    cr, [&] { drawLap(cr, b, w); }, look.lower, shade, 0.1, 0.08, kLineInk, kLine);
                break;
            }
            auto shins = [&] {
                // The shins start 0.6 below the waist while the lap reaches 0.9 below it, so they
                // overlap by 0.3 and no gap opens at the knees.
                smoothClosedPath(cr, {{static_cast<float>(-0.6 * b), static_cast<float>(w + 0.6)},
                                      {static_cast<float>(0.6 * b), static_cast<float>(w + 0.6)},
                                      {static_cast<float>(0.55 * b), -0.25},
                                      {0, -0.18},
                                      {static_cast<float>(-0.55 * b), -0.25}});
            };
            for (int side : {-1, 1}) {
                ellipsePath(cr, side * 0.25, -0.1, 0.16, 0.09);
                fillOutlined(cr, rgb(250, 250, 248), kLineInk, kLine * 0.8);
            }
            // The base colour is already the shade, which sets the shins back from the lap in
            // front of them.
            celShape(cr, shins, shade, scaled(shade, 0.85f), 0.1, 0, kLineInk, kLine);
            break;
        }
        case Posture::Kneel: {
            auto path = [&] {
                // The knees spread to twice the width of the waist and the robe closes on the
                // ground at 0, so no feet are drawn.
                smoothClosedPath(cr, {{static_cast<float>(-0.5 * b), static_cast<float>(w)},
                                      {static_cast<float>(0.5 * b), static_cast<float>(w)},
                                      {static_cast<float>(1.0 * b), -0.45},
                                      {static_cast<float>(0.95 * b), -0.05},
                                      {0, 0},
                                      {static_cast<float>(-0.95 * b), -0.05},
                                      {static_cast<float>(-1.0 * b), -0.45}});
            };
            celShape(cr, path, look.lower, shade, 0.12, 0.06, kLineInk, kLine);
            break;
        }
    }
}

void drawTorso(cairo_t* cr, const Look& look, const Stance& s, const Frame& f) {
    const double b = look.build;
    const double top = f.shoulderY, w = f.waistY;
    auto torso = [&] {
        // The body reaches 0.2 below the waist, and the sash at the end covers from 0.08 above to
        // exactly there. That hides the seam with the lower garment, also when the body leans and
        // the legs don't.
        smoothClosedPath(cr, {{static_cast<float>(-0.22), static_cast<float>(top - 0.1)},
                              {static_cast<float>(0.22), static_cast<float>(top - 0.1)},
                              {static_cast<float>(0.58 * b), static_cast<float>(top + 0.12)},
                              {static_cast<float>(0.5 * b), static_cast<float>(w + 0.2)},
                              {static_cast<float>(-0.5 * b), static_cast<float>(w + 0.2)},
                              {static_cast<float>(-0.58 * b), static_cast<float>(top + 0.12)}});
    };
    celShape(cr, torso, look.top, shadeOf(look.top, s), 0.1, 0.05, kLineInk, kLine);
    if (!s.fromBehind) {
        // Neck, then the crossed collar: left over right, the under-collar showing.
        const double neckX = 0.05 * s.turn;
        // The neck starts 0.32 above the shoulder line, while the chin is only 0.22 above it. The
        // head is painted later and covers the excess.
        roundedRectPath(cr, neckX - 0.12, top - 0.32, 0.24, 0.36, 0.08);
        fillOutlined(cr, shadeOf(look.skin, s), kLineInk, kLine * 0.8);
        polygonPath(cr, {{static_cast<float>(neckX - 0.2), static_cast<float>(top - 0.08)},
                         {static_cast<float>(neckX + 0.2), static_cast<float>(top - 0.08)},
                         {static_cast<float>(neckX + 0.02), static_cast<float>(top + 0.45)}});
        setColour(cr, look.skin);
        cairo_fill(cr);
        for (int layer = 0; layer < 2; ++layer) {
            // The second pass moves 0.07 toward the neck, less than the line's width of 0.09, so
            // the two bands overlap and leave an edge of the first showing.
            const double inset = layer * 0.07;
            cairo_new_path(cr);
            cairo_move_to(cr, neckX - 0.22 + inset, top - 0.1);
            cairo_line_to(cr, neckX + 0.06, top + 0.5 - inset);
            cairo_move_to(cr, neckX + 0.22 - inset, top - 0.1);
            cairo_line_to(cr, neckX - 0.02, top + 0.4 - inset);
            cairo_set_line_width(cr, 0.09);
            setColour(cr, layer == 0 ? look.collar : look.top);
            cairo_stroke(cr);
        }
    }
    // Sash or apron.
    if (look.extra == Extra::Apron && !s.fromBehind) {
        auto apron = [&] {
            smoothClosedPath(cr, {{static_cast<float>(-0.38 * b), static_cast<float>(top + 0.35)},
                                  {static_cast<float>(0.38 * b), static_cast<float>(top + 0.35)},
                                  {static_cast<float>(0.45 * b), static_cast<float>(w + 0.2)},
                                  {static_cast<float>(0.5 * b), static_cast<float>(w + 1.6)},
                                  {static_cast<float>(-0.5 * b), static_cast<float>(w + 1.6)},
                                  {static_cast<float>(-0.45 * b), static_cast<float>(w + 0.2)}});
        };
        cairo_save(cr);
        // A seated or kneeling figure would otherwise have the apron hang straight down over the
        // bent legs. The cut is 0.6 below the waist; when sitting, the lap painted in drawPerson
        // carries the cloth on from there.
        if (s.posture != Posture::Stand) {
            cairo_rectangle(cr, -2, top - 1, 4, w + 0.6 - (top - 1));
            cairo_clip(cr);
        }
        celShape(cr, apron, kApron, shadeOf(kApron, s), 0.08, 0, kLineInk, kLine);
        cairo_restore(cr);
    }
    // Comes after the apron, so the sash lies over it.
    roundedRectPath(cr, -0.5 * b, w - 0.08, 1.0 * b, 0.28, 0.05);
    fillOutlined(cr, look.accent, kLineInk, kLine * 0.8);
}

void drawArm(cairo_t* cr, const Look& look, const Stance& s, bool nearSide) {
    const Point sh = shoulder(s, nearSide, look);
    const Point hand = handOf(s, nearSide, look);
    // Elbow: halfway, pushed out to the body's side and down.
    const double side = sh.x >= 0 ? 1 : -1;
    const double dx = hand.x - sh.x, dy = hand.y - sh.y;
    const double len = std::hypot(dx, dy);
    // An arm's full reach is 1.35. A hand only 0.75 away leaves 0.6 over, so the bend is 0.36 and
    // the elbow goes 0.48 outward and about 0.21 down from the midpoint. Past full reach the bend
    // is 0 and the arm simply stretches.
    const double bend = std::max(0.0, 1.35 - len) * 0.6;
    const Point elbow{static_cast<float>(sh.x + dx * 0.5 + side * (0.12 + bend)),
                      static_cast<float>(sh.y + dy * 0.5 + 0.1 + bend * 0.3)};
    const Rgb sleeveShade = shadeOf(look.sleeve, s);
    // Petal sleeves hang wide whatever wideSleeves says.
    if (look.wideSleeves || look.extra == Extra::PetalSleeves) {
        // The wide sleeve hangs from the forearm like a bag.
        const double drop = look.extra == Extra::PetalSleeves ? 1.4 : 0.85;
        auto sleeve = [&] {
            // The cuff stops 12 percent of the way back from the hand, which leaves the wrist
            // free. As y grows downward, the max picks the lower of hand and elbow, so the bag
            // still hangs below the elbow when the hand is raised.
            smoothClosedPath(
                cr,
                {sh,
                 elbow,
                 {static_cast<float>(hand.x - dx * 0.12), static_cast<float>(hand.y - dy * 0.12)},
                 {static_cast<float>(hand.x - dx * 0.2 + side * 0.08),
                  static_cast<float>(std::max(hand.y, elbow.y) + drop * 0.8)},
                 {static_cast<float>(elbow.x + side * 0.1), static_cast<float>(elbow.y + drop)},
                 {static_cast<float>(sh.x + side * 0.1), static_cast<float>(sh.y + 0.5)}});
        };
        const Rgb sleeveColour =
            look.extra == Extra::PetalSleeves ? mix(look.sleeve, kBlossom, 0.4f) : look.sleeve;
        celShape(cr, sleeve, sleeveColour, shadeOf(sleeveColour, s), 0.1, 0.06, kLineInk, kLine);
        if (look.extra == Extra::PetalSleeves) {
            for (int i = 0; i < 5; ++i) {
                // The petals sit at 0.1, 0.3, 0.5, 0.7 and 0.9 of the way from elbow to hand.
                // Their height varies with the index, between 0.1 and 0.9 of the drop, so the
                // pattern is the same on every drawing.
                const double t = (i + 0.5) / 5;
                ellipsePath(cr, elbow.x + (hand.x - elbow.x) * t + side * 0.05,
                            elbow.y + drop * (0.5 + 0.4 * std::sin(i * 1.7)), 0.12, 0.07, i);
                setColour(cr, rgb(255, 200, 215), 0.9);
                cairo_fill(cr);
            }
        }
    } else {
        cairo_new_path(cr);
        cairo_move_to(cr, sh.x, sh.y);
        cairo_line_to(cr, elbow.x, elbow.y);
        cairo_line_to(cr, hand.x - dx * 0.1, hand.y - dy * 0.1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // One path is stroked several times, each narrower than the last. The ink is wider than
        // the sleeve by kLine on either side, and that rim is what remains as the outline.
        cairo_set_line_width(cr, 0.34 + kLine * 2);
        setColour(cr, kLineInk);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 0.34);
        setColour(cr, look.sleeve);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 0.12);
        cairo_translate(cr, 0.06, 0.04);
        setColour(cr, sleeveShade, 0.6);
        cairo_stroke(cr);
        cairo_translate(cr, -0.06, -0.04);
    }
    // The forearm's bare end and the hand.
    ellipsePath(cr, hand.x, hand.y, 0.12, 0.12);
    fillOutlined(cr, look.skin, kLineInk, kLine * 0.8);
    // Tied to the hair style, so another Look given this style would get the inked fingers too.
    if (look.hairStyle == Hair::Moon) {
        // Ink on the fingertips.
        ellipsePath(cr, hand.x + 0.06, hand.y + 0.06, 0.06, 0.05);
        setColour(cr, rgb(30, 30, 60), 0.85);
        cairo_fill(cr);
    }
}

void drawTail(cairo_t* cr, const Look& look, const Stance& s, const Frame& f) {
    if (look.extra != Extra::FoxParts) return;
    auto tail = [&] {
        // Placed from the waist but outside the lean, so the tail stays where it is when the body
        // tips. Its root lies behind the hips, which are painted after it.
        smoothClosedPath(cr, {{-0.2, static_cast<float>(f.waistY + 0.6)},
                              {-1.2, static_cast<float>(f.waistY + 0.2)},
                              {-1.9, static_cast<float>(f.waistY - 1.2)},
                              {-1.5, static_cast<float>(f.waistY - 2.4)},
                              {-0.9, static_cast<float>(f.waistY - 2.0)},
                              {-0.7, static_cast<float>(f.waistY - 0.9)},
                              {-0.1, static_cast<float>(f.waistY + 0.1)}});
    };
    celShape(cr, tail, look.hair, shadeOf(look.hair, s), -0.1, 0.05, kLineInk, kLine);
    // The white tip.
    cairo_save(cr);
    tail();
    cairo_clip(cr);
    ellipsePath(cr, -1.4, f.waistY - 2.3, 0.6, 0.55);
    setColour(cr, rgb(255, 250, 240));
    cairo_fill(cr);
    cairo_restore(cr);
    // The white tip covers the inner half of the ink line, so the outline is stroked once more.
    tail();
    strokeInk(cr);
}

}  // namespace

// The defaults of Look are the heroine herself. The other looks start from the same defaults and
// override some of them, so changing a default in Look also changes every look that doesn't set
// that field.
Look heroineLook() {
    return {};
}

Look friendLook() {
    Look l;
    l.hair = rgb(130, 78, 46);
    l.iris = rgb(170, 100, 40);
    l.top = rgb(250, 150, 60);
    l.sleeve = l.top;
    l.collar = rgb(255, 240, 220);
    l.lower = rgb(236, 120, 50);
    l.accent = rgb(240, 90, 120);
    // The bob brings the flower pin of headExtras with it, in the accent colour that the sash also
    // has.
    l.hairStyle = Hair::Bob;
    l.lowerStyle = Lower::Kimono;
    l.extra = Extra::Apron;
    l.wideSleeves = false;
    return l;
}

Look grandmotherLook() {
    Look l;
    l.skin = rgb(240, 214, 196);
    l.hair = rgb(215, 212, 218);
    l.iris = rgb(80, 60, 60);
    l.top = rgb(110, 84, 120);
    l.sleeve = l.top;
    l.collar = rgb(235, 225, 205);
    l.lower = rgb(88, 66, 98);
    l.accent = rgb(160, 140, 100);
    // This style is also what gives her the small eyes, the faint cheeks and the wrinkles in
    // drawFace.
    l.hairStyle = Hair::Bun;
    l.lowerStyle = Lower::Kimono;
    l.wideSleeves = true;
    l.build = 0.95f;
    return l;
}

Look cherrySpiritLook() {
    Look l;
    l.skin = rgb(255, 238, 236);
    l.hair = rgb(250, 190, 210);
    l.iris = rgb(200, 80, 130);
    l.top = rgb(255, 245, 248);
    l.sleeve = rgb(255, 220, 232);
    l.collar = rgb(220, 90, 130);
    l.lower = rgb(240, 170, 195);
    l.accent = rgb(120, 70, 60);
    // Shares its outline with the other loose long styles, so the colour alone sets it apart.
    l.hairStyle = Hair::Petal;
    l.lowerStyle = Lower::Robe;
    l.extra = Extra::PetalSleeves;
    return l;
}

Look foxLook() {
    Look l;
    l.hair = rgb(235, 150, 60);
    l.iris = rgb(210, 150, 30);
    l.top = rgb(250, 246, 236);
    l.sleeve = rgb(250, 246, 236);
    l.collar = rgb(230, 120, 40);
    l.lower = rgb(215, 60, 40);
    l.accent = rgb(250, 200, 70);
    l.hairStyle = Hair::Fox;
    l.lowerStyle = Lower::Hakama;
    l.extra = Extra::FoxParts;
    return l;
}

Look passGuardianLook() {
    Look l;
    l.skin = rgb(246, 222, 206);
    l.hair = rgb(22, 18, 28);
    l.iris = rgb(200, 60, 50);
    l.top = rgb(70, 72, 100);
    l.sleeve = l.top;
    l.collar = rgb(230, 220, 190);
    l.lower = rgb(48, 50, 72);
    l.accent = rgb(210, 180, 110);
    l.hairStyle = Hair::LongLoose;
    l.lowerStyle = Lower::Hakama;
    l.extra = Extra::Horns;
    l.build = 1.05f;
    return l;
}

Look moonGoddessLook() {
    Look l;
    l.skin = rgb(255, 242, 236);
    l.hair = rgb(215, 215, 240);
    l.iris = rgb(90, 90, 200);
    l.top = rgb(245, 245, 255);
    l.sleeve = rgb(230, 228, 250);
    l.collar = rgb(60, 60, 130);
    l.lower = rgb(70, 70, 140);
    l.accent = kGold;
    l.hairStyle = Hair::Moon;
    l.lowerStyle = Lower::Robe;
    l.build = 0.85f;
    return l;
}

Look teaMasterLook() {
    Look l;
    l.skin = rgb(240, 205, 180);
    l.hair = rgb(60, 44, 36);
    l.iris = rgb(70, 50, 40);
    l.top = rgb(60, 80, 120);
    l.sleeve = l.top;
    l.collar = rgb(40, 50, 80);
    l.lower = rgb(50, 62, 96);
    l.accent = rgb(40, 50, 80);
    // Cropped hair also selects the smaller eyes and the heavy, lower brows in drawFace.
    l.hairStyle = Hair::Cropped;
    l.lowerStyle = Lower::Kimono;
    l.extra = Extra::Headband;
    l.wideSleeves = false;
    l.build = 1.25f;
    return l;
}

Look villagerLook(int which) {
    Look l;
    const Rgb robes[] = {rgb(225, 232, 245), rgb(235, 228, 215), rgb(210, 222, 235)};
    const Rgb hairs[] = {rgb(40, 32, 30), rgb(90, 70, 60), rgb(160, 160, 165)};
    // Colours repeat after three villagers, and hair style and build after two, so the
    // combinations repeat after six. Number 4 has the colours of number 1 but a bun and the
    // slimmer build. `which` has to be 0 or more, as it picks an array element.
    l.hair = hairs[which % 3];
    l.iris = rgb(90, 80, 80);
    l.top = robes[which % 3];
    l.sleeve = l.top;
    l.collar = mix(l.top, rgb(80, 90, 130), 0.4f);
    // Robe and lower garment have one colour and read as a single piece.
    l.lower = l.top;
    l.accent = rgb(90, 100, 140);
    l.hairStyle = which % 2 ? Hair::Cropped : Hair::Bun;
    l.lowerStyle = Lower::Kimono;
    l.wideSleeves = false;
    l.build = which % 2 ? 1.15f : 1.0f;
    return l;
}

Point handPoint(const Look& look, const Stance& s, bool nearHand) {
    const Point h = handOf(s, nearHand, look);
    // Mirrors toCanvas and must change with it. With x = 100, size 40 and facing -1, a hand at
    // -0.5 comes out at 100 + 20 = 120.
    return {static_cast<float>(s.x + s.facing * s.size * h.x),
            static_cast<float>(s.ground + s.size * h.y)};
}

Point headPoint(const Stance& s) {
    const Frame f = frameFor(s.posture);
    // The tilt of the head plays no part, since drawPerson turns the head about this very point.
    const Point h = rotateAboutWaist({0, static_cast<float>(f.headY)}, f.waistY, s.lean);
    return {static_cast<float>(s.x + s.facing * s.size * h.x),
            static_cast<float>(s.ground + s.size * h.y)};
}

void drawPerson(Canvas& c, const Look& look, const Stance& s) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    toCanvas(cr, s);
    const Frame f = frameFor(s.posture);
    auto leaned = [&] {
        // Cairo applies the last step to the points first: the waist moves to the origin, the turn
        // happens there, and the waist moves back.
        cairo_translate(cr, 0, f.waistY);
        cairo_rotate(cr, s.lean);
        cairo_translate(cr, 0, -f.waistY);
    };
    auto head = [&](bool front) {
        cairo_save(cr);
        // The tilt is nested inside the lean, so the head rides on the leaning body and then turns
        // about its own centre.
        leaned();
        cairo_translate(cr, 0, f.headY);
        cairo_rotate(cr, s.headTilt);
        if (front)
            drawHeadFront(cr, look, s);
        else
            drawHeadBack(cr, look, s);
        cairo_restore(cr);
    };
    // From behind, both arms go under the body and the hair goes over everything. This branch
    // undoes the outer save itself before it returns.
    if (s.fromBehind) {
        drawTail(cr, look, s, f);
        drawLower(cr, look, s, f);
        drawArm(cr, look, s, false);
        drawArm(cr, look, s, true);
        cairo_save(cr);
        leaned();
        drawTorso(cr, look, s, f);
        cairo_restore(cr);
        head(false);
        cairo_restore(cr);
        return;
    }
    // The hair behind the head first, then the far arm, the body, the head and the near arm.
    cairo_save(cr);
    // Repeats the head's placing step for step, so the hair behind stays joined to the head drawn
    // later.
    leaned();
    cairo_translate(cr, 0, f.headY);
    cairo_rotate(cr, s.headTilt);
    auto back = [&] { backHairPath(cr, look); };
    // The base is the shaded hair colour and its shadow is darker still, so this mass recedes
    // behind the fringe and the locks.
    celShape(cr, back, shadeOf(look.hair, s), scaled(shadeOf(look.hair, s), 0.8f), 0.05, 0,
             kLineInk, kLine);
    cairo_restore(cr);
    drawTail(cr, look, s, f);
    // The far arm is painted once, either here beneath the body or after the head, as the stance
    // chooses.
    if (!s.farArmInFront) drawArm(cr, look, s, false);
    drawLower(cr, look, s, f);
    cairo_save(cr);
    leaned();
    drawTorso(cr, look, s, f);
    cairo_restore(cr);
    // The lap covers the lower edge of the torso and the top of the shins, so it follows both. It
    // stays outside the lean because the legs don't tip with the body.
    if (s.posture == Posture::SitEdge) {
        const Rgb lap = look.extra == Extra::Apron ? kApron : look.lower;
        celShape(
            cr, [&] { drawLap(cr, look.build, f.waistY); }, lap, shadeOf(lap, s), 0.1, 0.08,
            kLineInk, kLine);
    }
    head(true);
    if (s.farArmInFront) drawArm(cr, look, s, false);
    // The near arm is last, so a raised hand or sleeve can pass in front of the face.
    drawArm(cr, look, s, true);
    cairo_restore(cr);
}

}  // namespace orv::gen
