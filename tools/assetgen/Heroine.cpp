// 弥生, the shrine maiden the player steers: 38 x 56 frames in five rows of three (standing,
// moving right, moving left, then the same two at full speed), each row a step cycle played
// 0, 1, 2, 1.
#include <algorithm>
#include <cmath>

#include "Palette.h"
#include "SpriteKit.h"
#include "Sprites.h"

namespace orv::gen {

namespace {

constexpr Rgb kHair = rgb(46, 34, 58);
constexpr Rgb kSkin = rgb(255, 228, 208);
constexpr Rgb kRobe = rgb(250, 248, 252);
constexpr Rgb kHakama = rgb(212, 34, 48);
constexpr Rgb kRibbon = rgb(228, 40, 56);
constexpr Rgb kEyes = rgb(120, 40, 60);
constexpr Rgb kTalisman = rgb(252, 240, 200);

// How she holds herself in one frame.
struct Stance {
    float lean;   // tilt toward where she moves, radians
    float trail;  // how far hair, sleeves and hem blow back, pixels (negative: to the left)
    float step;   // -1..1 through the step cycle
    float bob;    // vertical bob of the upper body, pixels
};

Stance stanceFor(int frame) {
    const int row = frame / 3;
    const float t = cyclePhase(frame);
    if (row == 0) return {0, t * 0.6f, t, std::abs(t) * 0.5f};
    const bool fast = row >= 3;
    return {fast ? 0.17f : 0.08f, (fast ? -6.5f : -3.0f) + t * 0.8f, t, std::abs(t) * 0.5f};
}

void hairBack(cairo_t* cr, const Stance& s) {
    const float tr = s.trail;
    auto hair = [&](cairo_t* g) {
        smoothClosedPath(g, {{10.5, 11},
                             {19, 4},
                             {27.5, 11},
                             {27.5, 24},
                             {24 + tr * 0.6f, 35},
                             {21.5f + tr, 44.5f},
                             {17 + tr, 44},
                             {13 + tr * 0.6f, 35},
                             {10.5, 24}});
    };
    shadedPart(cr, hair, kHair);
    // The paper band that ties her hair low, and its red cord.
    cairo_save(cr);
    cairo_translate(cr, 19 + tr * 0.8, 38.5);
    cairo_rotate(cr, -tr * 0.04);
    shadedPart(
        cr, [](cairo_t* g) { roundedRectPath(g, -3.5, -1.5, 7, 3.2, 1); }, kPaper, 0.5);
    strokeLine(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, -3.5, 0);
            cairo_line_to(g, 3.5, 0);
        },
        kRibbon, 0.9);
    cairo_restore(cr);
}

void ribbon(cairo_t* cr, const Stance& s) {
    const float tr = s.trail * 0.5f;
    // Two tails fluttering behind the bow.
    for (int side = -1; side <= 1; side += 2) {
        shadedPart(
            cr,
            [&](cairo_t* g) {
                polygonPath(g, {{19.0f + side * 1.5f, 5},
                                {19 + side * 4 + tr, 12.5f},
                                {19 + side * 6.5f + tr, 11},
                                {19.0f + side * 3, 4.5f}});
            },
            kRibbon, 0.6);
    }
    for (int side = -1; side <= 1; side += 2) {
        shadedPart(
            cr,
            [&](cairo_t* g) {
                smoothClosedPath(g, {{19, 4.5f},
                                     {19.0f + side * 5, 0.8f},
                                     {19.0f + side * 9.5f, 1.5f},
                                     {19.0f + side * 9, 6.5f},
                                     {19.0f + side * 4, 6}});
            },
            kRibbon, 0.7);
        strokeLine(
            cr,
            [&](cairo_t* g) {
                cairo_move_to(g, 19 + side * 2.5, 4);
                cairo_line_to(g, 19 + side * 6.5, 3);
            },
            shadeOf(kRibbon), 0.7);
    }
    shadedPart(
        cr, [](cairo_t* g) { ellipsePath(g, 19, 4.2, 2, 2); }, kRibbon, 0.6);
}

void sleeve(cairo_t* cr, int side, const Stance& s) {
    // Wide white sleeves hanging from the shoulders, blown back when she moves; the cord that
    // ties them back for the fight shows red at the cuff.
    const float blow = s.trail * (side * s.trail < 0 ? 1.0f : 0.55f);
    const float swing = s.step * 0.8f * side;
    const float x = 19.0f + side * 6;
    auto path = [&](cairo_t* g) {
        smoothClosedPath(g, {{x, 23},
                             {x + side * 4.5f + blow * 0.3f, 27},
                             {x + side * 6.5f + blow, 36 + swing},
                             {x + side * 3.5f + blow * 0.9f, 39.5f},
                             {x + side * 0.5f, 36}});
    };
    shadedPart(cr, path, kRobe);
    paintInside(
        cr, path, [&](cairo_t* g) { cairo_rectangle(g, x - 12, 36.5 + swing * 0.5, 24, 1.2); },
        kRibbon);
}

void hakama(cairo_t* cr, const Stance& s) {
    const double tr = s.trail * 0.45;
    // White tabi and sandals peeping out under the hem, one foot lifting with the step.
    for (int side = -1; side <= 1; side += 2) {
        const double lift = std::max(0.0f, side * s.step) * 1.2;
        shadedPart(
            cr,
            [&](cairo_t* g) { ellipsePath(g, 19 + side * 3.6 + tr * 0.4, 53.2 - lift, 2.6, 1.7); },
            kRobe, 0.6);
    }
    auto skirt = [&](cairo_t* g) {
        cairo_move_to(g, 13.5, 32);
        cairo_line_to(g, 24.5, 32);
        cairo_curve_to(g, 27, 40, 29 + tr, 46, 30.5 + tr, 52);
        cairo_curve_to(g, 25 + tr, 53.2, 13 + tr, 53.2, 7.5 + tr, 52);
        cairo_curve_to(g, 9 + tr, 46, 11, 40, 13.5, 32);
        cairo_close_path(g);
    };
    shadedPart(cr, skirt, kHakama);
    // Pleats and the split between the legs.
    for (const double px : {-4.5, -1.5, 1.5, 4.5})
        strokeLine(
            cr,
            [&](cairo_t* g) {
                cairo_move_to(g, 19 + px * 0.6, 35);
                cairo_line_to(g, 19 + px * 1.55 + tr, 51.5);
            },
            shadeOf(kHakama), px == -1.5 || px == 1.5 ? 0.5 : 0.7);
    strokeLine(
        cr,
        [&](cairo_t* g) {
            cairo_move_to(g, 19 + tr * 0.5, 44);
            cairo_line_to(g, 19 + tr, 52.5);
        },
        lineOf(kHakama), 0.9);
}

void torso(cairo_t* cr) {
    auto robe = [](cairo_t* g) {
        cairo_move_to(g, 15, 21.5);
        cairo_line_to(g, 23, 21.5);
        cairo_curve_to(g, 26, 23, 25.5, 30, 24.5, 34);
        cairo_line_to(g, 13.5, 34);
        cairo_curve_to(g, 12.5, 30, 12, 23, 15, 21.5);
        cairo_close_path(g);
    };
    shadedPart(cr, robe, kRobe);
    // The red under-collar and the crossing white collar.
    strokeLine(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, 15.8, 22);
            cairo_line_to(g, 19, 27.5);
            cairo_line_to(g, 22.2, 22);
        },
        kRibbon, 1.1);
    strokeLine(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, 16.8, 21.5);
            cairo_line_to(g, 19, 25.8);
            cairo_line_to(g, 21.2, 21.5);
        },
        kRobe, 0.7);
    // Hakama ties at the waist.
    shadedPart(
        cr, [](cairo_t* g) { roundedRectPath(g, 13.3, 31.5, 11.4, 2.6, 0.8); }, kHakama, 0.6);
    strokeLine(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, 17.5, 32.8);
            cairo_line_to(g, 20.5, 32.8);
        },
        kRobe, 0.7);
}

void hands(cairo_t* cr, const Stance& s) {
    // Hands together before her, a fan of talismans ready in the right one.
    const double sway = s.step * 0.4;
    shadedPart(
        cr, [&](cairo_t* g) { ellipsePath(g, 14.2, 33.5 + sway, 1.8, 1.6); }, kSkin, 0.6);
    cairo_save(cr);
    cairo_translate(cr, 24.5, 31 - sway);
    for (int i = -1; i <= 1; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, 0.35 * i + 0.15);
        shadedPart(
            cr, [](cairo_t* g) { cairo_rectangle(g, -1.1, -6.5, 2.2, 6); }, kTalisman, 0.5);
        strokeLine(
            cr,
            [](cairo_t* g) {
                cairo_move_to(g, 0, -5.5);
                cairo_line_to(g, 0, -2.5);
            },
            kRibbon, 0.6);
        cairo_restore(cr);
    }
    shadedPart(
        cr, [](cairo_t* g) { ellipsePath(g, 0, 0.5, 1.8, 1.6); }, kSkin, 0.6);
    cairo_restore(cr);
}

void head(cairo_t* cr, const Stance& s) {
    // She glances the way she moves.
    const double look = s.lean > 0 ? 0.9 : 0;
    shadedPart(
        cr, [](cairo_t* g) { ellipsePath(g, 19, 14.5, 7.8, 7.6); }, kSkin, 0.7);
    shadedPart(
        cr, [](cairo_t* g) { cairo_rectangle(g, 17.5, 20.5, 3, 2); }, shadeOf(kSkin), 0);
    eye(cr, 15.8 + look, 15.6, 1.25, 1.8, kEyes);
    eye(cr, 22.2 + look, 15.6, 1.25, 1.8, kEyes);
    cairo_save(cr);
    setColour(cr, rgb(255, 150, 160), 0.55);
    ellipsePath(cr, 13.8, 18.3, 1.4, 0.8);
    ellipsePath(cr, 24.2, 18.3, 1.4, 0.8);
    cairo_fill(cr);
    cairo_restore(cr);
    strokeLine(
        cr,
        [&](cairo_t* g) {
            cairo_move_to(g, 18.4 + look, 19.4);
            cairo_line_to(g, 19.6 + look, 19.4);
        },
        rgb(170, 70, 80), 0.7);
    // Fringe and the side locks that frame her face.
    auto fringe = [](cairo_t* g) {
        cairo_move_to(g, 10.8, 17);
        cairo_curve_to(g, 10, 9, 13.5, 5.5, 19, 5.5);
        cairo_curve_to(g, 24.5, 5.5, 28, 9, 27.2, 17);
        cairo_line_to(g, 25.2, 12);
        cairo_line_to(g, 23.5, 13.4);
        cairo_line_to(g, 22, 10.8);
        cairo_line_to(g, 19.5, 13.2);
        cairo_line_to(g, 17.8, 10.5);
        cairo_line_to(g, 15.2, 13.2);
        cairo_line_to(g, 13.6, 11.5);
        cairo_close_path(g);
    };
    shadedPart(cr, fringe, kHair);
    strokeLine(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, 14.5, 8.2);
            cairo_curve_to(g, 16.5, 7, 19, 6.8, 21, 7.3);
        },
        rgb(110, 95, 140), 0.8);
    for (int side = -1; side <= 1; side += 2)
        shadedPart(
            cr,
            [&](cairo_t* g) {
                smoothClosedPath(g, {{19 + side * 7.6f, 12},
                                     {19 + side * 8.6f, 18},
                                     {19 + side * 7.4f + s.trail * 0.15f, 24.5f},
                                     {19 + side * 5.9f, 19}});
            },
            kHair, 0.6);
}

}  // namespace

void paintHeroine(Canvas& c, int frame) {
    const int row = frame / 3;
    const Stance s = stanceFor(frame);
    paintFacing(c, row == 2 || row == 4, [&](Canvas& canvas) {
        cairo_t* cr = canvas.cr();
        cairo_save(cr);
        // Lean about her feet; the body above the hem bobs with the step.
        cairo_translate(cr, 19, 53);
        cairo_rotate(cr, s.lean);
        cairo_translate(cr, -19, -53);
        cairo_translate(cr, 0, s.bob);
        hairBack(cr, s);
        cairo_translate(cr, 0, -s.bob);
        hakama(cr, s);
        cairo_translate(cr, 0, s.bob);
        sleeve(cr, -1, s);
        sleeve(cr, 1, s);
        torso(cr);
        hands(cr, s);
        ribbon(cr, s);
        head(cr, s);
        cairo_restore(cr);
        outlineSilhouette(canvas);
    });
}

}  // namespace orv::gen
