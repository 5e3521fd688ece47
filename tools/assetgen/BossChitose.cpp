// 千歳, spirit of the thousand-year mountain cherry: a tall woman in a plum kimono whose petal
// sleeves open like wings, a crown of budding branches behind her head.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Bosses.h"
#include "Noise.h"
#include "Palette.h"
#include "SpriteKit.h"

namespace orv::gen {

namespace {

// Her centre line. Mirrored parts are placed at kCx plus side times an offset, so moving her means
// changing this one value.
constexpr float kCx = 151.5f;
constexpr Rgb kBark = rgb(92, 60, 50);
constexpr Rgb kPetal = rgb(255, 196, 214);
constexpr Rgb kPetalDeep = rgb(240, 140, 176);
// Her wings are the tree's young leaves: the pink petals she fires must stand out against them.
constexpr Rgb kLeaf = rgb(168, 212, 160);
constexpr Rgb kLeafDeep = rgb(92, 150, 104);
constexpr Rgb kKimono = rgb(150, 50, 100);
constexpr Rgb kHair = rgb(250, 232, 240);
constexpr Rgb kSkin = rgb(255, 236, 228);

// How far each frame's wing stands from her centre; the battle's wing circles follow it.
constexpr float kWingReach[] = {80, 40, 70};

void blossom(cairo_t* cr, float x, float y, float r) {
    for (int i = 0; i < 5; ++i) {
        // Five petals 72 degrees apart. The start at -90 degrees points straight up, since y grows
        // downward.
        const float a = i * 2 * std::numbers::pi_v<float> / 5 - std::numbers::pi_v<float> / 2;
        shadedPart(
            cr, [&](cairo_t* g) { petalPath(g, x, y, r, r * 0.8f, a); }, kPetal, 0.5);
    }
    // The gold centre goes on last, to cover the place where the petals meet.
    shadedPart(
        cr, [&](cairo_t* g) { ellipsePath(g, x, y, r * 0.28, r * 0.28); }, kGold, 0);
}

void branchCrown(cairo_t* cr, float sway) {
    struct Twig {
        Point from, to;
        float width;
    };
    for (int side = -1; side <= 1; side += 2) {
        // The first entry is the main bough, and the other three start close to it. Its tip takes
        // sway and the third entry's tip takes the opposite, so the two nod against each other
        // while their lower ends stay fixed.
        const Twig twigs[] = {
            {{kCx + side * 6, 30}, {kCx + side * 40, 8 + sway}, 4},
            {{kCx + side * 24, 19}, {kCx + side * 30, 5}, 2.5f},
            {{kCx + side * 32, 11}, {kCx + side * 56, 16 - sway}, 2.2f},
            {{kCx + side * 10, 24}, {kCx + side * 16, 6}, 2.5f},
        };
        for (const Twig& t : twigs) {
            strokeLine(
                cr,
                [&](cairo_t* g) {
                    cairo_move_to(g, t.from.x, t.from.y);
                    cairo_line_to(g, t.to.x, t.to.y);
                },
                lineOf(kBark), t.width + 1.6);
            strokeLine(
                cr,
                [&](cairo_t* g) {
                    cairo_move_to(g, t.from.x, t.from.y);
                    cairo_line_to(g, t.to.x, t.to.y);
                },
                kBark, t.width);
            // Sits on the twig's tip, so it hides the bare end and follows the sway.
            blossom(cr, t.to.x, t.to.y, 4);
        }
    }
}

void wing(cairo_t* cr, int side, float reach) {
    const Point root{kCx + side * 14, 64};
    // The root already stands 14 from the centre, so taking 14 off puts the end of the span at
    // reach + 45 from kCx: 125, 85 and 115 on the three frames.
    const float span = reach + 45 - 14;
    for (int i = 0; i < 6; ++i) {
        // The leaves fan out from -0.55 to 0.85 radians, the first pointing above the horizontal
        // and the last below it. Later leaves overlap earlier ones.
        const float a = -0.55f + i * 0.28f;
        // Dividing by the cosine lengthens the slanted leaves, and the first and last are cut to
        // 0.85. On frame 0, with a span of 111, leaf 2 is about 111 long and leaf 4 about 124. The
        // floor of 0.55 limits how far a steep angle can stretch a leaf.
        const float length =
            span * (i == 0 || i == 5 ? 0.85f : 1.0f) / std::max(0.55f, std::cos(a * 0.8f));
        // Pi minus the angle reverses the horizontal direction and keeps the vertical one, so the
        // left wing mirrors the right.
        const float angle = side > 0 ? a : std::numbers::pi_v<float> - a;
        const Rgb tone = i % 2 ? kLeaf : kLeafDeep;
        shadedPart(
            cr,
            [&](cairo_t* g) {
                // Width is 0.42 of the length but at most 48, so the leaf of about 124 gets 48 and
                // not 52.
                petalPath(g, root.x, root.y, length, std::min(48.0f, length * 0.42f), angle);
            },
            tone, 1.0);
        strokeLine(
            cr,
            [&](cairo_t* g) {
                // The vein starts 8 out from the root and stops at three quarters of the leaf,
                // using the leaf's own angle.
                cairo_move_to(g, root.x + std::cos(angle) * 8, root.y + std::sin(angle) * 8);
                cairo_line_to(g, root.x + std::cos(angle) * length * 0.75f,
                              root.y + std::sin(angle) * length * 0.75f);
            },
            lineOf(tone), 0.8);
    }
    // The sleeve's cuff where the petals gather, and a blossom pinned there.
    shadedPart(
        cr, [&](cairo_t* g) { ellipsePath(g, root.x + side * 6, root.y + 4, 9, 12, side * 0.4); },
        kKimono);
    blossom(cr, root.x + side * 8, root.y + 3, 6);
}

}  // namespace

// Paints from back to front: crown, long hair, wings, kimono, then the face with its fringe and
// blossoms. The wings come before the kimono so that her body covers their inner ends.
void paintChitose(Canvas& c, int frame) {
    const float phase = 2 * std::numbers::pi_v<float> * frame / 3;
    const float sway = std::sin(phase);
    // The table has three entries, so frame must be 0, 1 or 2.
    const float reach = kWingReach[frame];
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Goes first because the boughs start at y 30, behind where her head will cover them.
    branchCrown(cr, sway * 1.5f);
    // Long pale hair falling behind her.
    shadedPart(
        cr,
        [&](cairo_t* g) {
            smoothClosedPath(g, {{kCx - 17, 30},
                                 {kCx, 18},
                                 {kCx + 17, 30},
                                 {kCx + 22, 110},
                                 {kCx + 8 + sway * 3, 150},
                                 {kCx - 8 + sway * 3, 150},
                                 {kCx - 22, 110}});
        },
        kHair);
    wing(cr, -1, reach);
    wing(cr, 1, reach);
    // The kimono: a narrow waist, the skirt flaring to a layered hem that drifts with her.
    auto skirt = [&](cairo_t* g) {
        // This one path serves the pale underlayer, the kimono and the area the petals are kept
        // to, so the three stay in step. Its waist is fixed while the hem swings by up to about
        // 3.5.
        cairo_move_to(g, kCx - 12, 96);
        cairo_line_to(g, kCx + 12, 96);
        cairo_curve_to(g, kCx + 30, 130, kCx + 52 + sway * 3, 170, kCx + 62 + sway * 4, 194);
        cairo_curve_to(g, kCx + 20, 188, kCx - 20, 198, kCx - 62 + sway * 4, 192);
        cairo_curve_to(g, kCx - 52 + sway * 3, 170, kCx - 30, 130, kCx - 12, 96);
        cairo_close_path(g);
    };
    shadedPart(
        cr,
        [&](cairo_t* g) {
            cairo_save(g);
            // The same skirt raised by 5. As its sides slope outward, the raised copy shows as a
            // pale edge along them. cairo keeps the path through cairo_restore, so the shift is
            // undone but the path stays raised.
            cairo_translate(g, 0, -5);
            skirt(g);
            cairo_restore(g);
        },
        kPaper);
    shadedPart(cr, skirt, kKimono, 1.2);
    // Petals drifting down the skirt.
    paintInside(
        cr, skirt,
        [&](cairo_t* g) {
            // A fixed seed gives the same petals in every frame. The numbers are drawn in the
            // order x, y, angle, so an extra draw would rearrange the petals after it.
            Rng rng(2000);
            for (int i = 0; i < 14; ++i) {
                const float x = kCx + rng.range(-55, 55), y = rng.range(110, 190);
                // fmod keeps the added offset below 6, so a petal stays near its own y: one at 112
                // is placed at 116 on frame 0 and at 113 on frame 1.
                petalPath(g, x, y + std::fmod(y + frame * 3.0f, 6.0f), 7, 4, rng.range(0, 6.28f));
            }
        },
        kPetal, 0.85);
    auto torso = [](cairo_t* g) {
        cairo_move_to(g, kCx - 15, 58);
        cairo_line_to(g, kCx + 15, 58);
        // Ends at 100, past the skirt's top at 96, so no gap opens at the waist.
        cairo_curve_to(g, kCx + 16, 76, kCx + 13, 90, kCx + 12, 100);
        cairo_line_to(g, kCx - 12, 100);
        cairo_curve_to(g, kCx - 13, 90, kCx - 16, 76, kCx - 15, 58);
        cairo_close_path(g);
    };
    shadedPart(cr, torso, kKimono, 1.2);
    strokeLine(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, kCx - 9, 58);
            cairo_line_to(g, kCx, 76);
            cairo_line_to(g, kCx + 9, 58);
        },
        kPaper, 2.5);
    shadedPart(
        cr, [](cairo_t* g) { roundedRectPath(g, kCx - 14, 84, 28, 12, 2); }, rgb(110, 150, 90),
        1.0);
    strokeLine(
        cr,
        [](cairo_t* g) {
            // Runs along the middle of the sash, which spans 84 to 96.
            cairo_move_to(g, kCx - 14, 90);
            cairo_line_to(g, kCx + 14, 90);
        },
        kGold, 1.5);
    // Face: grave, eyes narrowed, blossoms in her hair.
    shadedPart(
        cr, [](cairo_t* g) { roundedRectPath(g, kCx - 4, 48, 8, 12, 3); }, kSkin, 0.8);
    // Its chin at 53 covers the top of the neck, which starts at 48.
    shadedPart(
        cr, [](cairo_t* g) { ellipsePath(g, kCx, 38, 13.5, 15); }, kSkin, 1.0);
    eye(cr, kCx - 5.5, 40, 2.4, 2.2, rgb(170, 60, 120));
    eye(cr, kCx + 5.5, 40, 2.4, 2.2, rgb(170, 60, 120));
    strokeLine(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, kCx - 9, 36.5);
            cairo_line_to(g, kCx - 3, 37.5);
            cairo_move_to(g, kCx + 9, 36.5);
            cairo_line_to(g, kCx + 3, 37.5);
        },
        kSpriteLine, 1.0);
    strokeLine(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, kCx - 2, 47);
            cairo_line_to(g, kCx + 2, 47);
        },
        rgb(190, 80, 110), 0.9);
    shadedPart(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, kCx - 15, 44);
            cairo_curve_to(g, kCx - 17, 28, kCx - 8, 21, kCx, 21);
            cairo_curve_to(g, kCx + 8, 21, kCx + 17, 28, kCx + 15, 44);
            // From here the path returns along the hairline, which peaks at y 29 right of the
            // centre, so the parting is uneven. It passes above the eyes at y 40 and leaves them
            // clear.
            cairo_curve_to(g, kCx + 11, 36, kCx + 7, 32, kCx + 4, 29);
            cairo_curve_to(g, kCx + 1, 33, kCx - 4, 34, kCx - 9, 33);
            cairo_curve_to(g, kCx - 11, 36, kCx - 13, 40, kCx - 15, 44);
            cairo_close_path(g);
        },
        kHair);
    // The blossoms come after the fringe so that they lie on top of it.
    blossom(cr, kCx - 14, 28, 5);
    blossom(cr, kCx + 15, 30, 4);
    cairo_restore(cr);
    // Left until the end so that it works on the complete figure, wings and crown included.
    outlineSilhouette(c);
}

}  // namespace orv::gen
