// The runner: ｚｕ running to the right along the road (two frames of a stride), the holes in
// the road and the crows that fly at her.
#include "Palette.h"
#include "SpriteKit.h"
#include "Sprites.h"

namespace orv::gen {

namespace {

// Flat colours for the runner. Parts on her far side take shadeOf() of the same colour, so a
// change here carries over to them too.
constexpr Rgb kSkin = rgb(255, 226, 204);
constexpr Rgb kHair = rgb(120, 66, 40);
constexpr Rgb kKimono = rgb(246, 150, 40);
constexpr Rgb kApron = rgb(44, 66, 128);
constexpr Rgb kSash = rgb(214, 40, 70);
constexpr Rgb kWrap = rgb(250, 170, 196);
constexpr Rgb kSandal = rgb(196, 160, 96);

// The leg is stroked twice along the same path. The 3.4 wide pass in the line colour goes first
// and the 2.2 wide skin on top leaves 0.6 of it showing on either side as an outline. The sandal
// reaches from 2 behind the foot point to 3.5 ahead of it, so the toes point right.
void leg(cairo_t* cr, Point hip, Point knee, Point foot, Rgb skin) {
    strokeLine(
        cr,
        [&](cairo_t* g) {
            cairo_move_to(g, hip.x, hip.y);
            cairo_line_to(g, knee.x, knee.y);
            cairo_line_to(g, foot.x, foot.y);
        },
        lineOf(skin), 3.4);
    strokeLine(
        cr,
        [&](cairo_t* g) {
            cairo_move_to(g, hip.x, hip.y);
            cairo_line_to(g, knee.x, knee.y);
            cairo_line_to(g, foot.x, foot.y);
        },
        skin, 2.2);
    shadedPart(
        cr, [&](cairo_t* g) { roundedRectPath(g, foot.x - 2, foot.y - 0.5f, 5.5, 2, 0.8); },
        kSandal, 0.5);
}

}  // namespace

// Paints from back to front: a later part hides what it overlaps, so the order of the blocks is
// the depth order. The frame changes only the legs and the back arm, which keeps the head, clothes
// and box still between the two pictures.
void paintRunner(Canvas& c, int frame) {
    cairo_t* cr = c.cr();
    // Any frame other than 0 gives the passing pose.
    const bool open = frame == 0;
    cairo_save(cr);
    // Legs: a full stride, then the legs passing under her.
    if (open) {
        // The far leg goes first in the shaded skin, so the near leg covers it where they cross.
        // The hips at y 41 end up under the kimono, whose hem is at y 42.
        leg(cr, {13, 41}, {8, 48}, {3, 54}, shadeOf(kSkin));
        leg(cr, {15, 41}, {21, 47}, {22, 56.5f}, kSkin);
    } else {
        // The far leg now carries her, with its foot at y 56.5, and the near one is lifted to y
        // 50; in the open stride the near foot was the low one.
        leg(cr, {15, 41}, {18, 48}, {13, 56.5f}, shadeOf(kSkin));
        leg(cr, {13, 41}, {10, 49}, {6, 50}, kSkin);
    }
    // Short hair blown back, the back arm swinging.
    shadedPart(
        cr,
        [](cairo_t* g) {
            smoothClosedPath(g, {{10, 5}, {17, 1.5f}, {22, 5}, {20, 16}, {12, 17}, {6, 13.5f}});
        },
        kHair);
    // The arm stroke and the hand both use this point, so they stay joined when the frame moves
    // it.
    const Point backHand = open ? Point{6, 30} : Point{8, 33};
    strokeLine(
        cr,
        [&](cairo_t* g) {
            cairo_move_to(g, 13, 22);
            cairo_line_to(g, backHand.x, backHand.y);
        },
        shadeOf(kKimono), 3.2);
    shadedPart(
        cr, [&](cairo_t* g) { ellipsePath(g, backHand.x, backHand.y, 1.6, 1.6); }, shadeOf(kSkin),
        0.5);
    // Kimono tucked up for running, the tea-house apron over it, and the sash.
    auto kimono = [](cairo_t* g) {
        cairo_move_to(g, 11, 19);
        cairo_curve_to(g, 14, 17.5f, 18, 17.5f, 20, 19.5f);
        cairo_curve_to(g, 21, 27, 22, 35, 20.5f, 42);
        cairo_line_to(g, 8.5f, 42);
        cairo_curve_to(g, 8.5f, 34, 9, 26, 11, 19);
        cairo_close_path(g);
    };
    // One outline serves twice, as the garment and as the bound for the dots painted on it.
    shadedPart(cr, kimono, kKimono);
    paintInside(
        cr, kimono,
        [](cairo_t* g) {
            // Two rows of three dots, with odd numbers pushed down by 3. The integer division
            // picks the row: 0, 1 and 2 land at y 22, 25 and 22, then 3, 4 and 5 at 39, 36 and 39.
            for (int i = 0; i < 6; ++i)
                ellipsePath(g, 10 + (i % 3) * 4.5, 22 + (i / 3) * 14 + (i % 2) * 3, 1.2, 1.2);
        },
        kPaper);
    shadedPart(
        cr,
        [](cairo_t* g) {
            smoothClosedPath(g, {{15.5f, 29}, {21, 29}, {22.5f, 37}, {21.5f, 43}, {16, 43}});
        },
        kApron, 0.6);
    // Comes after the apron because the band, from y 27.5 to 30.7, has to cover the apron's top
    // edge at y 29.
    shadedPart(
        cr, [](cairo_t* g) { roundedRectPath(g, 9.2, 27.5, 12.5, 3.2, 0.8); }, kSash, 0.6);
    strokeLine(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, 14, 18.5);
            cairo_line_to(g, 17, 24);
            cairo_line_to(g, 19.5, 19.5);
        },
        kPaper, 0.9);
    // The box of dumplings, wrapped in cloth, hugged in the front arm.
    shadedPart(
        cr, [](cairo_t* g) { roundedRectPath(g, 18, 21.5, 8, 6.5, 1.2); }, kWrap, 0.6);
    shadedPart(
        cr,
        [](cairo_t* g) {
            // The knot's lower edge at y 22 lies half a unit below the top of the box, so no gap
            // shows between them.
            polygonPath(g, {{21, 22}, {19.5f, 18.5f}, {22, 20}, {24.5f, 18.5f}, {23, 22}});
        },
        kWrap, 0.5);
    // Drawn after the box so that the forearm crosses in front of it. The hand that follows covers
    // the end of the stroke.
    strokeLine(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, 14, 22);
            cairo_line_to(g, 19, 27);
            cairo_line_to(g, 23, 26);
        },
        kKimono, 3);
    shadedPart(
        cr, [](cairo_t* g) { ellipsePath(g, 23.2, 25.8, 1.6, 1.5); }, kSkin, 0.5);
    // Head: a wide grin, the fringe lifting in the wind.
    shadedPart(
        cr, [](cairo_t* g) { ellipsePath(g, 16.5, 10.5, 6.5, 6.8); }, kSkin, 0.6);
    eye(cr, 19.6, 10, 1.1, 1.7, rgb(110, 60, 30));
    strokeLine(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, 19.5, 14);
            cairo_curve_to(g, 20.5, 15.3, 21.8, 15, 22.3, 13.8);
        },
        rgb(160, 50, 60), 0.9);
    // The blush is filled directly at 0.6 opacity to let the skin show through, and the save and
    // restore keep that colour from leaking into later drawing.
    cairo_save(cr);
    setColour(cr, rgb(255, 140, 150), 0.6);
    ellipsePath(cr, 17.5, 13, 1.4, 0.8);
    cairo_fill(cr);
    cairo_restore(cr);
    shadedPart(
        cr,
        [](cairo_t* g) {
            // The fringe has to follow the face and eye: the tip of one lock, at (19.5, 9), comes
            // down to within about a unit of the eye's centre.
            cairo_move_to(g, 9.5, 12);
            cairo_curve_to(g, 9, 5, 14, 2.5f, 19, 3.5f);
            cairo_curve_to(g, 22, 4.5f, 23.5f, 7, 23.2f, 9);
            cairo_line_to(g, 21, 7.6f);
            cairo_line_to(g, 19.5, 9);
            cairo_line_to(g, 17.5, 7.2f);
            cairo_curve_to(g, 15, 9, 13.5, 11, 13.5, 14);
            cairo_close_path(g);
        },
        kHair);
    shadedPart(
        cr, [](cairo_t* g) { ellipsePath(g, 11.2, 5.2, 1.5, 1.5); }, kSash, 0.5);
    cairo_restore(cr);
    // Works on the whole canvas, so it comes after the last part; anything painted later would
    // miss the outline.
    outlineSilhouette(c);
}

// The frame number is ignored, as there is a single picture.
void paintRoadHole(Canvas& c, int) {
    // A pit in the road seen from the side: a broken earth rim round a dark drop.
    cairo_t* cr = c.cr();
    cairo_save(cr);
    const Rgb earth = rgb(150, 110, 70);
    auto rim = [](cairo_t* g) {
        smoothClosedPath(g, {{1.5f, 9},
                             {7, 3.5f},
                             {18, 2.5f},
                             {29, 3.5f},
                             {34.5f, 9},
                             {31, 16.5f},
                             {18, 18.5f},
                             {5, 16.5f}});
    };
    shadedPart(cr, rim, earth);
    // Lies inside the rim's points by 3.5 at the sides, 2.5 at the top and 3 at the bottom, which
    // is the band of earth left showing.
    auto drop = [](cairo_t* g) {
        smoothClosedPath(
            g, {{5, 9}, {10, 5.5f}, {18, 5}, {26, 5.5f}, {31, 9}, {27, 14}, {18, 15.5f}, {9, 14}});
    };
    // The drop is filled by hand here, so any leftover path must be cleared first or it would be
    // filled too.
    cairo_new_path(cr);
    drop(cr);
    // The gradient runs from y 5 to 15.5, the top and bottom points of the drop, so the full range
    // of darkness falls inside it.
    cairo_pattern_t* depth =
        linearGradient(0, 5, 0, 15.5, {rgb(60, 40, 28), rgb(14, 8, 8), rgb(4, 2, 4)});
    cairo_set_source(cr, depth);
    cairo_fill(cr);
    cairo_pattern_destroy(depth);
    // The far wall catches a little light; stones lie on the near lip.
    paintInside(
        cr, drop, [](cairo_t* g) { ellipsePath(g, 18, 4.5, 13, 3.2); }, rgb(96, 66, 44));
    for (const Point p : {Point{6, 14.5f}, Point{13, 16.5f}, Point{25, 16.2f}, Point{31.5f, 12}})
        shadedPart(
            cr, [&](cairo_t* g) { ellipsePath(g, p.x, p.y, 1.6, 1.1); }, rgb(170, 160, 150), 0.5);
    cairo_restore(cr);
    outlineSilhouette(c);
}

// The bird faces left, from the beak tip at x 0.5 to the tail at x 39. The far wing goes down
// before the body and the near wing after it, which puts the body between them. The frame number
// is ignored.
void paintCrow(Canvas& c, int) {
    // A crow diving at the runner from the right, wings raised, beak first.
    cairo_t* cr = c.cr();
    const Rgb feather = rgb(44, 40, 62), sheen = rgb(90, 96, 150);
    cairo_save(cr);
    auto farWing = [](cairo_t* g) {
        smoothClosedPath(g, {{16, 14}, {22, 3}, {31, 1.5f}, {27, 8}, {24, 14}});
    };
    shadedPart(cr, farWing, scaled(feather, 0.8f));
    auto tail = [](cairo_t* g) {
        polygonPath(g, {{27, 15}, {38.5f, 12}, {39, 18.5f}, {37, 20}, {27, 19}});
    };
    shadedPart(cr, tail, feather);
    auto body = [](cairo_t* g) { ellipsePath(g, 19, 17, 10, 5.8, -0.08); };
    shadedPart(cr, body, feather);
    paintInside(
        cr, body, [](cairo_t* g) { ellipsePath(g, 17, 14, 8, 2.4); }, sheen, 0.7);
    auto nearWing = [](cairo_t* g) {
        smoothClosedPath(g, {{14, 16}, {19, 6}, {28, 0.8f}, {30, 4}, {26, 11}, {23, 17}});
    };
    shadedPart(cr, nearWing, feather);
    // Three feather lines, shorter towards the tail: (20, 14) to (25, 4), then (22.5, 13) to
    // (26.5, 5.5), then (25, 12) to (28, 7).
    for (int i = 0; i < 3; ++i)
        strokeLine(
            cr,
            [&](cairo_t* g) {
                cairo_move_to(g, 20 + i * 2.5, 14 - i);
                cairo_line_to(g, 25 + i * 1.5, 4 + i * 1.5);
            },
            sheen, 0.6);
    shadedPart(
        cr, [](cairo_t* g) { ellipsePath(g, 9, 15, 5.2, 4.6); }, feather);
    shadedPart(
        cr,
        [](cairo_t* g) {
            polygonPath(g, {{5, 13.5f}, {0.5f, 16.5f}, {5.5f, 17.5f}});
        },
        rgb(70, 64, 70), 0.5);
    eye(cr, 8, 13.8, 1.2, 1.2, rgb(250, 70, 50));
    shadedPart(
        cr,
        [](cairo_t* g) {
            // The upper edge at y 21.5 overlaps the belly, which reaches about y 22.8, so the feet
            // stay attached.
            polygonPath(g, {{17, 21.5f}, {15, 26}, {18, 24}, {20, 26}, {20, 21.5f}});
        },
        rgb(230, 170, 60), 0.5);
    cairo_restore(cr);
    outlineSilhouette(c);
}

}  // namespace orv::gen
