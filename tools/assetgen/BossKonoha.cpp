// 木の葉, fox girl of the village's Inari shrine: fox ears with a leaf on her head, arms folded,
// one big tail sweeping behind her and blue fox-fires bobbing about her.
#include <cmath>
#include <iterator>
#include <numbers>

#include "Bosses.h"
#include "Palette.h"
#include "SpriteKit.h"

namespace orv::gen {

namespace {

constexpr Rgb kFur = rgb(238, 160, 64);
constexpr Rgb kCream = rgb(255, 240, 214);
constexpr Rgb kKimono = rgb(64, 128, 84);
constexpr Rgb kSash = rgb(236, 120, 40);
// This red colours the sandal thongs as well as the bib, so a change here shows in both places.
constexpr Rgb kBib = rgb(220, 40, 50);
constexpr Rgb kSkin = rgb(255, 232, 214);
constexpr Rgb kLeaf = rgb(96, 176, 70);

// A fox-fire: a ragged blue flame with a white-hot heart, its tongues licking sideways.
void foxFire(cairo_t* cr, float x, float y, float sway) {
    constexpr Rgb kOuter = rgb(70, 130, 255), kInner = rgb(150, 220, 255);
    // Both side tongues go down first, so the tall flame at x covers their inner halves. Their
    // sway is offset by minus 2 and plus 2, which keeps them different from each other even when
    // sway is 0.
    shadedPart(
        cr, [&](cairo_t* g) { flamePath(g, x - 4, y - 3, 2.4f, 9, sway - 2); }, kOuter, 0.8);
    shadedPart(
        cr, [&](cairo_t* g) { flamePath(g, x + 4, y - 2, 2.2f, 8, sway + 2); }, kOuter, 0.8);
    shadedPart(
        cr, [&](cairo_t* g) { flamePath(g, x, y, 5.5f, 17, sway * 1.5f); }, kOuter, 0.8);
    // The pale core and the near-white heart have to follow the blue layers, which would otherwise
    // hide them.
    shadedPart(
        cr, [&](cairo_t* g) { flamePath(g, x, y + 1, 3.6f, 10, sway); }, kInner, 0);
    shadedPart(
        cr, [&](cairo_t* g) { ellipsePath(g, x, y + 1.5f, 1.8, 1.8); }, rgb(250, 255, 255), 0);
}

void tail(cairo_t* cr, float swish) {
    // One lambda serves as the painted shape and as the boundary for the cream tip, so the two
    // cannot drift apart. Only the three lowest points carry swish; the root stays fixed and the
    // tail does not slide off her back. With swish 2 the point at 82 moves to 86, with swish -1 to
    // 80.
    auto fur = [&](cairo_t* g) {
        smoothClosedPath(g, {{46, 112},
                             {62, 118},
                             {78, 136},
                             {86 + swish, 158},
                             {82 + swish * 2, 178},
                             {70 + swish, 172},
                             {58, 156},
                             {44, 140}});
    };
    shadedPart(cr, fur, kFur, 1.0);
    // The ellipse overhangs the fur on purpose and is confined to its outline. Its centre shifts
    // by 1.5 times swish, between the factors 1 and 2 of the nearby outline points, so the cream
    // keeps up with the tip.
    paintInside(
        cr, fur, [&](cairo_t* g) { ellipsePath(g, 80 + swish * 1.5f, 172, 11, 10, 0.6); }, kCream);
    for (int i = 0; i < 3; ++i)
        strokeLine(
            cr,
            [&](cairo_t* g) {
                // Strands start at (56,128), (62,137) and (68,146), stepping down the tail. Only
                // the end point takes swish, so they bend with the fur instead of shifting whole.
                cairo_move_to(g, 56 + i * 6, 128 + i * 9);
                cairo_curve_to(g, 64 + i * 5, 134 + i * 9, 68 + i * 4, 142 + i * 9,
                               70 + i * 4 + swish, 152 + i * 8);
            },
            shadeOf(kFur), 0.9);
}

}  // namespace

void paintKonoha(Canvas& c, int frame) {
    // Frames 0, 1 and 2 are thirds of a full turn, so frame 3 would equal frame 0 and the loop
    // closes. That gives bob 0, 0.87, -0.87 and swish 2, -1, -1.
    const float phase = 2 * std::numbers::pi_v<float> * frame / 3;
    const float bob = std::sin(phase), swish = std::cos(phase) * 2;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    tail(cr, swish);
    // Legs together under a knee-length kimono; white socks and red-thonged sandals.
    for (const float x : {32.0f, 41.0f}) {
        // Each piece overlaps the one before: leg to y 182, sock from 172 to 188, sandal from 187.
        // The test on x picks the leg at 32 for the shaded skin tone, which sets it behind the
        // other.
        shadedPart(
            cr, [&](cairo_t* g) { roundedRectPath(g, x - 3.5f, 140, 7, 42, 3); },
            x < 35 ? shadeOf(kSkin) : kSkin, 0.8);
        shadedPart(
            cr, [&](cairo_t* g) { roundedRectPath(g, x - 4, 172, 8, 16, 3); }, kPaper, 0.8);
        shadedPart(
            cr, [&](cairo_t* g) { roundedRectPath(g, x - 5, 187, 10, 5, 1.5); }, rgb(120, 80, 50),
            0.8);
        strokeLine(
            cr,
            [&](cairo_t* g) {
                cairo_move_to(g, x - 3, 186);
                cairo_line_to(g, x, 182);
                cairo_line_to(g, x + 3, 186);
            },
            kBib, 1.2);
    }
    // The cloth, the hem band and the leaf pattern all reuse this path. It reaches below y 146,
    // which hides the leg tops starting at 140.
    auto kimono = [](cairo_t* g) {
        cairo_move_to(g, 24, 52);
        cairo_curve_to(g, 32, 48, 46, 48, 56, 52);
        cairo_curve_to(g, 60, 80, 62, 120, 60, 146);
        cairo_curve_to(g, 46, 150, 30, 150, 18, 146);
        cairo_curve_to(g, 18, 120, 20, 80, 24, 52);
        cairo_close_path(g);
    };
    shadedPart(cr, kimono, kKimono, 1.0);
    // The band is a plain rectangle far wider than the robe; confining it to the kimono gives it
    // the curved hem.
    paintInside(
        cr, kimono, [](cairo_t* g) { cairo_rectangle(g, 0, 141, 90, 10); }, kPaper);
    // A scatter of falling leaves on the cloth: she is 木の葉, after all.
    paintInside(
        cr, kimono,
        [](cairo_t* g) {
            // The index also turns each leaf by a further 1.3 radians, so no two lie at the same
            // angle. The two lowest ones overlap the pale hem band and therefore come after it.
            const Point leaves[] = {{26, 110}, {44, 122}, {52, 100},
                                    {30, 138}, {50, 142}, {36, 96}};
            for (size_t i = 0; i < std::size(leaves); ++i)
                petalPath(g, leaves[i].x, leaves[i].y, 7, 4, static_cast<float>(i) * 1.3f);
        },
        rgb(226, 190, 80));
    shadedPart(
        cr, [](cairo_t* g) { roundedRectPath(g, 21, 88, 39, 11, 3); }, kSash, 1.0);
    shadedPart(
        cr, [](cairo_t* g) { ellipsePath(g, 60, 93, 5, 6); }, kSash, 0.8);
    // Arms folded across her chest, sleeves hanging either side.
    for (int side = -1; side <= 1; side += 2)
        shadedPart(
            cr,
            [&](cairo_t* g) {
                smoothClosedPath(g, {{40.0f + side * 12, 56},
                                     {40.0f + side * 21, 66},
                                     {40.0f + side * 21, 88},
                                     {40.0f + side * 13, 84},
                                     {40.0f + side * 9, 70}});
            },
            side < 0 ? shadeOf(kKimono) : kKimono, 1.0);
    // The forearms cross over the inner edges of both sleeves, and the hands then go on top of
    // them.
    shadedPart(
        cr,
        [](cairo_t* g) {
            smoothClosedPath(g, {{22, 68}, {40, 64}, {58, 68}, {57, 78}, {40, 80}, {23, 77}});
        },
        kKimono, 1.0);
    shadedPart(
        cr, [](cairo_t* g) { ellipsePath(g, 28, 72, 3, 2.6); }, kSkin, 0.7);
    shadedPart(
        cr, [](cairo_t* g) { ellipsePath(g, 52, 71, 3, 2.6); }, kSkin, 0.7);
    // The Inari fox's red bib.
    shadedPart(
        cr,
        [](cairo_t* g) {
            smoothClosedPath(g, {{28, 51}, {52, 51}, {46, 62}, {40, 65}, {34, 62}});
        },
        kBib, 0.9);
    // Head: fox ears, a sly narrow-eyed grin, the leaf she wears.
    cairo_translate(cr, 0, bob * 0.8f);
    for (int side = -1; side <= 1; side += 2) {
        auto ear = [&](cairo_t* g) {
            // Multiplying swish by side moves both ear tips outward or inward together: 18 and 58
            // in frame 0, 19.5 and 56.5 in the others. The cream lining stays still and is held
            // inside the ear.
            polygonPath(g, {{38.0f + side * 6, 14},
                            {38.0f + side * 19 + side * swish * 0.5f, 0.5f},
                            {38.0f + side * 21, 22}});
        };
        shadedPart(cr, ear, kFur);
        paintInside(
            cr, ear,
            [&](cairo_t* g) {
                polygonPath(
                    g,
                    {{38.0f + side * 11, 16}, {38.0f + side * 18.5f, 5}, {38.0f + side * 19, 20}});
            },
            kCream);
    }
    // The head covers the ear roots. The face is smaller and sits 5 lower, which leaves a rim of
    // fur around it, widest at the top.
    shadedPart(
        cr, [](cairo_t* g) { ellipsePath(g, 38, 30, 20, 18); }, kFur);
    shadedPart(
        cr, [](cairo_t* g) { ellipsePath(g, 38, 35, 14.5, 13.5); }, kSkin, 0.9);
    for (int side = -1; side <= 1; side += 2) {
        strokeLine(
            cr,
            [&](cairo_t* g) {
                cairo_move_to(g, 38 + side * 10, 35);
                cairo_curve_to(g, 38 + side * 8, 32.5, 38 + side * 5, 32.5, 38 + side * 3.5, 34.5);
            },
            kSpriteLine, 1.6);
        shadedPart(
            cr, [&](cairo_t* g) { ellipsePath(g, 38 + side * 7, 35.2, 1.6, 0.9); }, kGold, 0);
    }
    strokeLine(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, 34, 42);
            cairo_curve_to(g, 36, 44, 38, 43.5, 38, 42);
            cairo_curve_to(g, 38, 43.5, 40, 44, 42, 42);
        },
        rgb(150, 60, 60), 1.0);
    // Fringe, then the leaf on top.
    shadedPart(
        cr,
        [](cairo_t* g) {
            // After the outer curve the path zigzags back between about y 24 and y 30. The tips
            // stop at 30, clear of the eyes, whose lids begin near 33.
            cairo_move_to(g, 19, 32);
            cairo_curve_to(g, 20, 18, 30, 13, 38, 13);
            cairo_curve_to(g, 46, 13, 56, 18, 57, 32);
            cairo_line_to(g, 50, 25);
            cairo_line_to(g, 46, 30);
            cairo_line_to(g, 42, 24);
            cairo_line_to(g, 37, 30);
            cairo_line_to(g, 33, 24);
            cairo_line_to(g, 28, 30);
            cairo_line_to(g, 25, 25);
            cairo_close_path(g);
        },
        kFur);
    shadedPart(
        cr, [](cairo_t* g) { petalPath(g, 33, 15, 16, 9, -0.7f); }, kLeaf);
    strokeLine(
        cr,
        [](cairo_t* g) {
            // The vein starts at the leaf's own anchor and rises 9.5 over 11, about -0.71 radians,
            // to match the leaf's angle of -0.7. Turn both together.
            cairo_move_to(g, 33, 15);
            cairo_line_to(g, 44, 5.5);
        },
        lineOf(kLeaf), 0.9);
    // This cancels the head's bobbing offset, since the fires are placed in canvas coordinates and
    // have their own motion.
    cairo_translate(cr, 0, -bob * 0.8f);
    // The first two fires move in opposition: with bob 0.87 they stand at about y 93.4 and 64.6.
    foxFire(cr, 9, 96 - bob * 3, -bob * 2);
    foxFire(cr, 80, 62 + bob * 3, bob * 2);
    foxFire(cr, 10, 150 + bob * 2, bob);
    cairo_restore(cr);
    // The outline works on the finished canvas, so it has to come after the last part is painted.
    outlineSilhouette(c);
}

}  // namespace orv::gen
