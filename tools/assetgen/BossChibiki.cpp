// 千引, the oni who guards the 天見 pass: long black hair, two small horns, a thick shimenawa
// round her waist, legs planted wide. Her left hand grips the end of the rope the battle draws
// out to the boulder; a white snake coils up her other arm.
#include <cmath>
#include <numbers>
#include <vector>

#include "Bosses.h"
#include "Palette.h"
#include "SpriteKit.h"

namespace orv::gen {

namespace {

constexpr Rgb kHair = rgb(34, 30, 44);
constexpr Rgb kSkin = rgb(250, 220, 204);
constexpr Rgb kRobe = rgb(64, 76, 112);
constexpr Rgb kTrousers = rgb(128, 84, 72);
// Shared by the waist rope, the rope in her fist and the sandals.
constexpr Rgb kStraw = rgb(214, 184, 112);
constexpr Rgb kHorn = rgb(246, 236, 210);
constexpr Rgb kSnake = rgb(244, 244, 236);
// Used for more than the sleeve cord: the snake's eye and tongue and the lines under her eyes take
// it too, so a change here shows in all of them.
constexpr Rgb kCord = rgb(206, 40, 50);

// A stretch of twisted straw rope between two points.
void rope(cairo_t* cr, Point from, Point to, float width) {
    // The line colour goes down first, 1.6 wider than the straw, so 0.8 of it still shows along
    // both sides once the straw covers it.
    strokeLine(
        cr,
        [&](cairo_t* g) {
            cairo_move_to(g, from.x, from.y);
            cairo_line_to(g, to.x, to.y);
        },
        lineOf(kStraw), width + 1.6f);
    strokeLine(
        cr,
        [&](cairo_t* g) {
            cairo_move_to(g, from.x, from.y);
            cairo_line_to(g, to.x, to.y);
        },
        kStraw, width);
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::hypot(dx, dy);
    // One step for every 0.8 of a width. The waist rope is about 50.2 long and 9 wide, so 50.2 /
    // 7.2 truncates to 6 and the loop draws marks 1 to 5, leaving both ends bare. If the two
    // points coincide, twists is 0 and the loop's divisions by length are not reached.
    const int twists = static_cast<int>(length / (width * 0.8f));
    for (int i = 1; i < twists; ++i) {
        const float t = static_cast<float>(i) / twists;
        const Point p{from.x + dx * t, from.y + dy * t};
        // The rope's normal, scaled to 0.45 of its width: a mark reaches that far to both sides
        // and so stays within the straw.
        const float nx = -dy / length * width * 0.45f, ny = dx / length * width * 0.45f;
        strokeLine(
            cr,
            [&](cairo_t* g) {
                // One end is moved 1.5 forward along the rope and the other 1.5 back, which makes
                // the mark slant like a twist instead of crossing squarely.
                cairo_move_to(g, p.x - nx + dx / length * 1.5f, p.y - ny + dy / length * 1.5f);
                cairo_line_to(g, p.x + nx - dx / length * 1.5f, p.y + ny - dy / length * 1.5f);
            },
            shadeOf(kStraw), 0.9);
    }
}

// The zigzag paper streamers hung from a sacred rope.
void shide(cairo_t* cr, float x, float y, float sway) {
    shadedPart(
        cr,
        [&](cairo_t* g) {
            // The share of sway grows from none at the top edge to the whole at the bottom edge,
            // so the strip swings from where it hangs. The points run down one side and back up
            // the other; keep that order or the outline crosses itself.
            polygonPath(g, {{x - 2, y},
                            {x + 3, y},
                            {x + 3 + sway * 0.3f, y + 6},
                            {x + 6 + sway * 0.5f, y + 6},
                            {x + 6 + sway * 0.7f, y + 12},
                            {x + 3 + sway, y + 12},
                            {x + 3 + sway, y + 18},
                            {x + sway, y + 18},
                            {x + sway * 0.7f, y + 12},
                            {x + 3 + sway * 0.7f, y + 12},
                            {x + 3 + sway * 0.5f, y + 7},
                            {x - 2 + sway * 0.3f, y + 7}});
        },
        kPaper, 0.7);
}

// y grows downward, so a positive lift raises the snake. It moves the last two body points, the
// head, the eye and the tongue by the same amount, while the coils stay fixed on the arm. A new
// part of the head must subtract lift too, or it will come loose.
void snake(cairo_t* cr, float lift) {
    // Coiled round her right forearm, head raised over her fist.
    const std::vector<Point> body = {{86, 74},  {98, 80},   {92, 90},          {104, 96},
                                     {96, 106}, {108, 110}, {112, 100 - lift}, {116, 92 - lift}};
    strokeLine(
        cr, [&](cairo_t* g) { smoothOpenPath(g, body); }, lineOf(kSnake), 6.2);
    strokeLine(
        cr, [&](cairo_t* g) { smoothOpenPath(g, body); }, kSnake, 4.4);
    shadedPart(
        cr, [&](cairo_t* g) { ellipsePath(g, 117, 89 - lift, 5, 3.6, -0.5); }, kSnake, 0.9);
    shadedPart(
        cr, [&](cairo_t* g) { ellipsePath(g, 118, 87.5f - lift, 1, 1); }, kCord, 0);
    strokeLine(
        cr,
        [&](cairo_t* g) {
            cairo_move_to(g, 121, 87 - lift);
            cairo_line_to(g, 125, 85 - lift);
        },
        kCord, 0.9);
}

}  // namespace

// Paints from back to front, so a later part covers an earlier one: hair, legs, robe, waist rope,
// the outstretched arm, the bent arm with the snake, and last the head. Moving a block changes
// what hides what.
void paintChibiki(Canvas& c, int frame) {
    const float phase = 2 * std::numbers::pi_v<float> * frame / 3;
    // Frames 0, 1 and 2 are a third of a turn apart, giving a sway of 0, about 0.87 and about
    // -0.87.
    const float sway = std::sin(phase);
    // x is 9, 11 and 13 on frames 0 to 2. The sleeve's end, the forearm, the rope and the fist are
    // placed from this point, so they move together.
    const Point hand{9.0f + 2 * frame, 108.5f};
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Long hair streaming behind her in the mountain wind.
    shadedPart(
        cr,
        [&](cairo_t* g) {
            // The four lowest points take sway and the others are fixed, so the ends of the hair
            // swing while it stays in place at her head.
            smoothClosedPath(g, {{40, 20},
                                 {61, 4},
                                 {84, 20},
                                 {92, 70},
                                 {98 + sway * 3, 132},
                                 {84 + sway * 3, 150},
                                 {70, 110},
                                 {52, 110},
                                 {36 + sway * 2, 146},
                                 {26 + sway * 2, 124},
                                 {32, 70}});
        },
        kHair);
    // Legs planted wide in broad trousers, straw sandals on bare feet.
    for (int side = -1; side <= 1; side += 2) {
        // side is -1 for the leg on the picture's left and 1 for the other, mirrored about x 66.
        // The hips come to 52 and 80, the knees to 29 and 103 and the feet to 35 and 97, so the
        // knees stand wider than the feet.
        const float hip = 66 + side * 14, knee = 66 + side * 37, foot = 66 + side * 31;
        shadedPart(
            cr,
            [&](cairo_t* g) {
                const Point outer{knee + side * 8, 178}, inner{knee - side * 12, 182};
                // outer and inner are measured from her middle, but the path below goes down the
                // picture's right side and up its left. On the left leg the inner point, x 41, is
                // therefore the right one and the outer, x 21, the left; without the swap that
                // outline would cross itself.
                const Point right = side > 0 ? outer : inner, left = side > 0 ? inner : outer;
                smoothClosedPath(g, {{hip - 12, 128},
                                     {hip + 12, 128},
                                     right,
                                     {foot + 10, 214},
                                     {foot - 10, 214},
                                     left});
            },
            side < 0 ? shadeOf(kTrousers) : kTrousers);
        shadedPart(
            cr, [&](cairo_t* g) { roundedRectPath(g, foot - 5, 212, 10, 24, 4); }, kSkin, 0.9);
        strokeLine(
            cr,
            [&](cairo_t* g) {
                cairo_move_to(g, foot - 5, 218);
                cairo_line_to(g, foot + 5, 222);
                cairo_move_to(g, foot - 5, 224);
                cairo_line_to(g, foot + 5, 228);
            },
            kStraw, 1.6);
        shadedPart(
            cr, [&](cairo_t* g) { roundedRectPath(g, foot - 9, 234, 18 + side * 2, 8, 3); }, kSkin,
            0.9);
        // The sole starts at 240 while the foot ends at 242, so it overlaps the foot and leaves no
        // gap.
        shadedPart(
            cr, [&](cairo_t* g) { roundedRectPath(g, foot - 10, 240, 20, 5, 2); }, kStraw, 0.8);
    }
    // Her body: a dark robe, sleeves tied back with a red cord.
    auto robe = [](cairo_t* g) {
        cairo_move_to(g, 36, 60);
        cairo_curve_to(g, 48, 52, 74, 52, 88, 60);
        cairo_curve_to(g, 90, 76, 84, 98, 83, 114);
        cairo_curve_to(g, 88, 122, 92, 130, 92, 138);
        // The hem at 138 lies below the tops of the trousers at 128, so the robe hides where the
        // legs begin.
        cairo_line_to(g, 38, 138);
        cairo_curve_to(g, 38, 130, 42, 122, 45, 114);
        cairo_curve_to(g, 42, 98, 34, 76, 36, 60);
        cairo_close_path(g);
    };
    shadedPart(cr, robe, kRobe, 1.0);
    strokeLine(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, 50, 56);
            cairo_line_to(g, 62, 84);
            cairo_line_to(g, 74, 56);
        },
        kPaper, 3);
    strokeLine(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, 40, 62);
            cairo_line_to(g, 62, 92);
            cairo_line_to(g, 86, 62);
        },
        kCord, 1.6);
    // The sacred rope round her waist, its streamers swinging.
    rope(cr, {40, 118}, {90, 114}, 9);
    // Doubled, sway moves the lower ends by up to about 1.7 to either side.
    for (const float x : {46.0f, 62.0f, 78.0f}) shide(cr, x, 122, sway * 2);
    // Left arm thrust out to the rope's end, its coil in her fist.
    shadedPart(
        cr,
        [&](cairo_t* g) {
            // Two points follow the hand and three stay at the shoulder, so the sleeve shortens as
            // the hand moves in from x 9 to 13.
            smoothClosedPath(g, {{38, 60},
                                 {46, 70},
                                 {hand.x + 10, hand.y - 2},
                                 {hand.x + 6, hand.y + 7},
                                 {34, 84}});
        },
        kRobe);
    strokeLine(
        cr,
        [&](cairo_t* g) {
            // The upper end moves 1 a frame against the hand's 2, so the forearm shifts along with
            // the sleeve instead of turning about a fixed elbow.
            cairo_move_to(g, 26 + frame, 82);
            cairo_line_to(g, hand.x + 4, hand.y);
        },
        kSkin, 6);
    // Comes after the forearm and before the fist, so that the fist closes over the rope.
    rope(cr, {hand.x + 4, hand.y - 10}, {hand.x - 2, hand.y + 12}, 7);
    shadedPart(
        cr, [&](cairo_t* g) { ellipsePath(g, hand.x + 1, hand.y, 6.5, 6); }, kSkin);
    // Right arm bent, fist raised, and the snake that rides it.
    shadedPart(
        cr,
        [](cairo_t* g) {
            smoothClosedPath(g, {{80, 58}, {94, 66}, {100, 80}, {92, 84}, {84, 74}});
        },
        kRobe);
    strokeLine(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, 96, 80);
            cairo_line_to(g, 106, 104);
        },
        kSkin, 7);
    shadedPart(
        cr, [](cairo_t* g) { ellipsePath(g, 107, 106, 6, 6); }, kSkin);
    // Painted after the forearm and fist so that the coils lie over them. The arm is the same in
    // every frame; the lift of 0, about 1.7 and about -1.7 is what moves here.
    snake(cr, sway * 2);
    // Head: small horns through the black hair, stern red-rimmed eyes.
    shadedPart(
        cr, [](cairo_t* g) { roundedRectPath(g, 55, 44, 12, 14, 4); }, kSkin, 0.9);
    // The face reaches down to 50.5 and so covers the top of the neck, which starts at 44.
    shadedPart(
        cr, [](cairo_t* g) { ellipsePath(g, 61, 33, 16, 17.5); }, kSkin);
    for (int side = -1; side <= 1; side += 2) {
        eye(cr, 61 + side * 6.5, 35, 2.8, 2.6, rgb(200, 40, 40));
        strokeLine(
            cr,
            [&](cairo_t* g) {
                // The outer end is at y 30 and the inner at 32.5, so both brows slope down towards
                // the nose.
                cairo_move_to(g, 61 + side * 11, 30);
                cairo_line_to(g, 61 + side * 3, 32.5);
            },
            kSpriteLine, 1.6);
        strokeLine(
            cr,
            [&](cairo_t* g) {
                cairo_move_to(g, 61 + side * 9.5, 39.5);
                cairo_line_to(g, 61 + side * 5, 39.5);
            },
            kCord, 1.0);
    }
    strokeLine(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, 57, 44);
            cairo_line_to(g, 65, 44);
        },
        rgb(150, 60, 70), 1.0);
    shadedPart(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, 44, 42);
            cairo_curve_to(g, 42, 22, 50, 14, 61, 14);
            cairo_curve_to(g, 72, 14, 80, 22, 78, 42);
            // From here the lower edge zigzags between y 25 and 31 to make the locks. It stays
            // above the eyes, centred at 35, so the fringe can be painted after them without
            // hiding them.
            cairo_line_to(g, 74, 30);
            cairo_line_to(g, 69, 27);
            cairo_line_to(g, 64, 31);
            cairo_line_to(g, 60, 25);
            cairo_line_to(g, 55, 30);
            cairo_line_to(g, 50, 27);
            cairo_line_to(g, 47, 31);
            cairo_close_path(g);
        },
        kHair);
    for (int side = -1; side <= 1; side += 2)
        shadedPart(
            cr,
            [&](cairo_t* g) {
                // Painted after the fringe, which would otherwise cover part of each horn's base.
                polygonPath(
                    g,
                    {{61.0f + side * 6, 17}, {61.0f + side * 12, 4}, {61.0f + side * 12.5f, 15}});
            },
            kHorn, 0.9);
    cairo_restore(cr);
    // Comes last, when the canvas holds the whole figure and the cairo state is restored.
    outlineSilhouette(c);
}

}  // namespace orv::gen
