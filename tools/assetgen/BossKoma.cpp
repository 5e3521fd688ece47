// こま, the left stone lion-dog of 月守神社, woken by the mist: a carved guardian sitting up
// and facing right, curled mane and tail, the red bib the shrine ties on her, gold eyes.
#include <cmath>
#include <numbers>

#include "Bosses.h"
#include "Palette.h"
#include "SpriteKit.h"

namespace orv::gen {

namespace {

constexpr Rgb kStone = rgb(206, 202, 190);
constexpr Rgb kMane = rgb(128, 150, 136);
constexpr Rgb kMoss = rgb(110, 150, 80);
constexpr Rgb kBib = rgb(214, 36, 46);
constexpr Rgb kEye = rgb(255, 200, 60);

// A carved curl: a round lobe with a spiral cut into it.
void curl(cairo_t* cr, float x, float y, float r, Rgb colour) {
    shadedPart(
        cr, [&](cairo_t* g) { ellipsePath(g, x, y, r, r); }, colour, 0.8);
    strokeLine(
        cr,
        [&](cairo_t* g) {
            cairo_arc(g, x + r * 0.1, y + r * 0.1, r * 0.55, 0.5, 0.5 + 1.6 * std::numbers::pi);
        },
        lineOf(colour), 0.8);
}

void tail(cairo_t* cr, float swish) {
    // A tall carved tail of flame-like tufts rising from her rump, swishing with the frames.
    const Point tufts[] = {{30, 50}, {20, 40}, {15, 28}, {20, 16}};
    for (int i = 0; i < 4; ++i) {
        const float r = 8.5f - i * 1.2f;
        const Point p{tufts[i].x + swish * i * 0.8f, tufts[i].y};
        shadedPart(
            cr, [&](cairo_t* g) { flamePath(g, p.x, p.y, r, r * 2.1f, 3 + swish * 1.5f); }, kMane);
        curl(cr, p.x, p.y, r * 0.6f, kMane);
    }
}

}  // namespace

void paintKoma(Canvas& c, int frame) {
    const float phase = 2 * std::numbers::pi_v<float> * frame / 3;
    const float breathe = std::sin(phase), swish = std::cos(phase);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    tail(cr, swish);
    // Haunch and hind paw; the body sitting up toward the head.
    shadedPart(
        cr, [](cairo_t* g) { ellipsePath(g, 52, 57, 24, 17, -0.45); }, kStone);
    shadedPart(
        cr, [](cairo_t* g) { ellipsePath(g, 36, 66, 16, 15); }, kStone);
    shadedPart(
        cr, [](cairo_t* g) { roundedRectPath(g, 24, 77, 22, 7.5, 3.5); }, kStone);
    // Moss in the carving's hollows.
    paintInside(
        cr, [](cairo_t* g) { ellipsePath(g, 36, 66, 16, 15); },
        [](cairo_t* g) { ellipsePath(g, 30, 75, 10, 5); }, kMoss, 0.6);
    curl(cr, 40, 56, 5, kMane);
    // Front legs, straight as temple posts, with carved toes.
    for (const float x : {61.0f, 72.0f}) {
        shadedPart(
            cr, [&](cairo_t* g) { roundedRectPath(g, x, 52, 9.5, 29, 4); },
            x > 65 ? kStone : shadeOf(kStone));
        shadedPart(
            cr, [&](cairo_t* g) { roundedRectPath(g, x - 1.5f, 77.5f, 13, 7, 3.5); }, kStone);
        for (int toe = 1; toe < 3; ++toe)
            strokeLine(
                cr,
                [&](cairo_t* g) {
                    cairo_move_to(g, x - 1.5 + toe * 4.3, 80);
                    cairo_line_to(g, x - 1.5 + toe * 4.3, 84);
                },
                lineOf(kStone), 0.8);
    }
    // The mane behind her head, a crown of carved curls.
    for (int i = 0; i < 9; ++i) {
        const float a = 1.75f + i * 0.36f;
        curl(cr, 76 + std::cos(a) * 20, 26 + std::sin(a) * 20 + breathe * 0.6f, 7.5f, kMane);
    }
    curl(cr, 70, 43, 7, kMane);
    curl(cr, 80, 45, 6.5f, kMane);
    // The red bib tied at her throat.
    shadedPart(
        cr,
        [](cairo_t* g) {
            smoothClosedPath(g, {{64, 38}, {90, 39}, {84, 52}, {74, 56}, {66, 50}});
        },
        kBib);
    strokeLine(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, 67, 41);
            cairo_curve_to(g, 75, 44, 82, 44, 88, 41);
        },
        kGold, 1.1);
    // Head: broad brow, square muzzle, ears folded down.
    shadedPart(
        cr, [](cairo_t* g) { ellipsePath(g, 79, 23, 15, 14); }, kStone);
    shadedPart(
        cr, [](cairo_t* g) { roundedRectPath(g, 80, 20, 18.5, 15, 6); }, kStone);
    shadedPart(
        cr,
        [](cairo_t* g) {
            smoothClosedPath(g, {{68, 11}, {74, 7}, {77, 13}, {71, 19}});
        },
        kMane);
    shadedPart(
        cr, [](cairo_t* g) { ellipsePath(g, 97, 24.5, 3, 2.4); }, rgb(70, 60, 66), 0.6);
    // Open jaw with the star fang she boasts of.
    shadedPart(
        cr,
        [](cairo_t* g) {
            smoothClosedPath(g, {{84, 32}, {97, 31}, {95, 37}, {86, 37.5f}});
        },
        rgb(120, 40, 50), 0.7);
    shadedPart(
        cr,
        [](cairo_t* g) {
            polygonPath(g, {{89, 31.5f}, {91, 36}, {93, 31.5f}});
        },
        kPaper, 0.5);
    shadedPart(
        cr, [](cairo_t* g) { roundedRectPath(g, 84, 36, 13, 4.5, 2); }, kStone);
    // Glaring gold eyes under heavy carved brows.
    eye(cr, 85, 20, 3.6, 3.8, kEye);
    strokeLine(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, 79, 14);
            cairo_line_to(g, 90, 15.5);
        },
        lineOf(kStone), 1.6);
    curl(cr, 75, 30, 4, kMane);
    // Stars glinting off her, the fang's own light.
    const Point stars[] = {{8, 12}, {95, 6}, {12, 44}};
    for (int i = 0; i < 3; ++i) {
        const float r = 2.2f + 1.3f * std::sin(phase + i * 2.1f);
        const Point p = stars[i];
        shadedPart(
            cr,
            [&](cairo_t* g) {
                polygonPath(g, {{p.x, p.y - r * 1.8f},
                                {p.x + r * 0.45f, p.y - r * 0.45f},
                                {p.x + r * 1.8f, p.y},
                                {p.x + r * 0.45f, p.y + r * 0.45f},
                                {p.x, p.y + r * 1.8f},
                                {p.x - r * 0.45f, p.y + r * 0.45f},
                                {p.x - r * 1.8f, p.y},
                                {p.x - r * 0.45f, p.y - r * 0.45f}});
            },
            kGold, 0.5);
    }
    cairo_restore(cr);
    outlineSilhouette(c);
}

}  // namespace orv::gen
