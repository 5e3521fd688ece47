// 綴, the forgotten moon goddess who binds people's memories into books: a small girl in a
// night-blue robe hugging a big book, ink on her fingertips, her silver hair trailing far below
// her in two long tresses among drifting pages.
#include <cmath>
#include <numbers>
#include <vector>

#include "Bosses.h"
#include "Palette.h"
#include "SpriteKit.h"

namespace orv::gen {

namespace {

// The axis of the figure, from which mirrored parts are offset. Pages, hands and most stars use
// absolute x values instead, so changing this alone would pull her away from them.
constexpr float kCx = 79;
constexpr Rgb kHair = rgb(214, 212, 242);
constexpr Rgb kRobe = rgb(46, 54, 124);
// Also used for the collar line, so sleeves and collar change together.
constexpr Rgb kSleeve = rgb(236, 234, 252);
constexpr Rgb kSkin = rgb(255, 238, 232);
constexpr Rgb kCover = rgb(126, 48, 62);
constexpr Rgb kPage = rgb(250, 244, 226);
constexpr Rgb kMoon = rgb(255, 236, 160);

// Her hair, falling far below her in a cascade that darkens from moonlight to night, parted
// into two great locks with stars caught in them.
void hair(cairo_t* cr, float phase) {
    // Sine and cosine put the two offsets a quarter turn apart, so the locks ripple rather than
    // shift as a block. Frame 0 gives w 0 and v 4; frame 1 gives about 4.3 and -2.
    const float w = std::sin(phase) * 5, v = std::cos(phase) * 4;
    // The right side subtracts what the left side adds, so both locks swing inward or outward
    // together. The crown and the parting at y 270 hold still. In frame 1 the lowest points come
    // to about x 33.3 and 124.7, equally far from the axis.
    auto cascade = [&](cairo_t* g) {
        smoothClosedPath(g, {{kCx - 26, 44},
                             {kCx - 36, 130},
                             {kCx - 44 + w, 230},
                             {kCx - 58 + v, 320},
                             {kCx - 50 + w, 378},
                             {kCx - 26 + v, 352},
                             {kCx - 8, 290},
                             {kCx, 270},
                             {kCx + 8, 290},
                             {kCx + 26 - v, 352},
                             {kCx + 50 - w, 378},
                             {kCx + 58 - v, 320},
                             {kCx + 44 - w, 230},
                             {kCx + 36, 130},
                             {kCx + 26, 44}});
    };
    cairo_save(cr);
    // The current path is not part of the state cairo_save keeps, so anything left by an earlier
    // drawing would be filled along with the hair.
    cairo_new_path(cr);
    cascade(cr);
    // The gradient runs over y 40 to 380, nearly the whole height of the hair, so the colours are
    // tied to the canvas and not to the moving outline.
    cairo_pattern_t* night = linearGradient(
        0, 40, 0, 380, {lightOf(kHair), kHair, rgb(150, 144, 222), rgb(64, 62, 148)});
    cairo_set_source(cr, night);
    // Preserving the path lets the stroke below trace the very same outline without building it
    // again.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the source, so this only gives up ours; leaving it
    // out would leak a pattern per call.
    cairo_pattern_destroy(night);
    setColour(cr, rgb(60, 56, 120));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
    paintInside(
        cr, cascade,
        [&](cairo_t* g) {
            for (int i = -3; i <= 3; ++i) {
                // A strand at 0 would run down the axis, where the hair parts. The remaining six
                // lie three to a side.
                if (i == 0) continue;
                const float x = kCx + i * 7.5f;
                cairo_move_to(g, x, 90);
                cairo_curve_to(g, x + i * 2, 180, x + i * 4 + w, 260, x + i * 5 + v, 380);
                cairo_line_to(g, x + i * 5 + v + 1, 380);
                // The way back repeats the curve one unit to the right, making a thin closed
                // sliver that can be filled. The offsets grow with i, so strands spread as they
                // fall: for i = 3, x goes from 101.5 to 116.5 plus v.
                cairo_curve_to(g, x + i * 4 + w + 1, 260, x + i * 2 + 1, 180, x + 1, 90);
                cairo_close_path(g);
            }
        },
        rgb(120, 116, 200), 0.7);
    paintInside(
        cr, cascade,
        [&](cairo_t* g) {
            const Point stars[] = {{30, 300}, {46, 340},  {118, 310}, {126, 350},
                                   {40, 250}, {114, 262}, {36, 366},  {120, 372}};
            for (const Point p : stars) ellipsePath(g, p.x + w * 0.5f, p.y, 1.4, 1.4);
        },
        kMoon);
}

// Here x and y are the centre of the sheet and angle is in radians. Translating before rotating
// makes the sheet turn about its own centre; the other order would swing it around the canvas
// origin.
void page(cairo_t* cr, float x, float y, float angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    shadedPart(
        cr, [](cairo_t* g) { cairo_rectangle(g, -7, -9, 14, 18); }, kPage, 0.8);
    for (int i = 0; i < 4; ++i)
        strokeLine(
            cr,
            [&](cairo_t* g) {
                // The columns of writing fall at x 4, 1.4, -1.2 and -3.8, within the sheet's half
                // width of 7.
                cairo_move_to(g, 4.0 - i * 2.6, -6);
                cairo_line_to(g, 4.0 - i * 2.6, 6);
            },
            rgb(70, 70, 100), 0.6);
    cairo_restore(cr);
}

void book(cairo_t* cr) {
    cairo_save(cr);
    // Everything below is drawn around the origin, so the whole book moves and tilts with these
    // two calls. The tilt is about 4.6 degrees, right side up.
    cairo_translate(cr, kCx, 126);
    cairo_rotate(cr, -0.08);
    // The page block is offset by 2 to the right and 3 down from the cover painted over it, so a
    // strip of paper shows along those two edges.
    shadedPart(
        cr, [](cairo_t* g) { roundedRectPath(g, -27, -22, 54, 44, 2); }, kPage, 0.9);
    shadedPart(
        cr, [](cairo_t* g) { roundedRectPath(g, -29, -25, 54, 44, 3); }, kCover);
    // Gold fittings on the cover's corners.
    for (const Point corner : {Point{-29, -25}, Point{25, -25}, Point{-29, 19}, Point{25, 19}}) {
        // The signs point each triangle's legs into the cover. Corner (25,-25) gets -9 and 9,
        // giving the points (25,-25), (16,-25) and (25,-16).
        const float inX = corner.x < 0 ? 9.0f : -9.0f, inY = corner.y < 0 ? 9.0f : -9.0f;
        shadedPart(
            cr,
            [&](cairo_t* g) {
                polygonPath(g, {corner, {corner.x + inX, corner.y}, {corner.x, corner.y + inY}});
            },
            kGold, 0);
    }
    // A crescent stamped in gold on the cover.
    shadedPart(
        cr,
        [](cairo_t* g) {
            cairo_new_sub_path(g);
            cairo_arc(g, -2, -3, 11, 0, 2 * std::numbers::pi);
            cairo_new_sub_path(g);
            cairo_arc_negative(g, 3, -6, 9.5, 2 * std::numbers::pi, 0);
        },
        kGold, 0.6);
    strokeLine(
        cr, [](cairo_t* g) { roundedRectPath(g, -25, -21, 46, 36, 2); }, kGold, 0.9);
    cairo_restore(cr);
}

// The part of the disc (outer, r) that the disc (bite, biteR) does not cover, as one closed
// outline: the outer arc away from the bite, then the bite's arc back inside the disc.
void crescentPath(cairo_t* g, Point outer, double r, Point bite, double biteR) {
    // The two circles must cross at two points: d has to be larger than the difference of the
    // radii and smaller than their sum. With equal centres d is 0 and the divisions fail; without
    // a crossing the square root below gets a negative number.
    const double dx = bite.x - outer.x, dy = bite.y - outer.y, d = std::hypot(dx, dy);
    // Distance from the outer centre to the chord through both crossings, then half the length of
    // that chord. For her moon, radii 58 and 54 with d about 18.4 give 21.4 and 53.9; the chord
    // may lie beyond the bite's centre, as it does here.
    const double along = (r * r - biteR * biteR + d * d) / (2 * d);
    const double across = std::sqrt(r * r - along * along);
    const double ux = dx / d, uy = dy / d;
    const double mx = outer.x + ux * along, my = outer.y + uy * along;
    // The crossings lie to either side of the chord's middle, at right angles to the line of
    // centres. For the moon they come out near (130,91) and (60,9).
    const Point first{float(mx - uy * across), float(my + ux * across)};
    const Point second{float(mx + uy * across), float(my - ux * across)};
    auto angle = [](Point centre, Point p) { return std::atan2(p.y - centre.y, p.x - centre.x); };
    double from = angle(outer, first), to = angle(outer, second);
    // atan2 returns values from -pi to pi, so the end can be numerically below the start. The
    // moon's arc runs from about 28 degrees to -109, which becomes 251, the long way round through
    // the bottom and left.
    if (to < from) to += 2 * std::numbers::pi;
    cairo_new_path(g);
    cairo_arc(g, outer.x, outer.y, r, from, to);
    // The return trip starts where the outer arc stopped and takes falling angles, so it follows
    // the part of the bite that lies inside the disc. For the moon that is about -127 down to -314
    // degrees.
    double back = angle(bite, second), end = angle(bite, first);
    if (end > back) end -= 2 * std::numbers::pi;
    cairo_arc_negative(g, bite.x, bite.y, biteR, back, end);
    cairo_close_path(g);
}

}  // namespace

// Paints back to front: moon, hair, pages, robe, sleeves, book, hands and head. Moving a call
// changes what hides what; the hands, for instance, must follow the book they hold.
void paintTsuzuri(Canvas& c, int frame) {
    // Three frames make one full turn. Sway is 0, 2.6, -2.6 and drift is 1, -0.5, -0.5, so the two
    // never peak in the same frame.
    const float phase = 2 * std::numbers::pi_v<float> * frame / 3;
    const float sway = std::sin(phase) * 3, drift = std::cos(phase);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // The moon she belongs to, a pale crescent behind her shoulders.
    shadedPart(
        cr,
        [](cairo_t* g) {
            crescentPath(g, {kCx, 64}, 58, {kCx + 14, 52}, 54);
        },
        kMoon, 1.0);
    hair(cr, phase);
    // Pages of the memories she keeps, drifting about her.
    page(cr, 16, 214 + drift * 4, -0.4f + drift * 0.1f);
    // Pages take drift with differing signs and factors so that they do not rise and sink as one.
    // The middle page also follows sway, in step with the hem above it.
    page(cr, 142, 250 - drift * 4, 0.35f - drift * 0.1f);
    page(cr, 79 + sway, 300 + drift * 3, 0.1f * drift);
    page(cr, 20, 330 - drift * 3, 0.25f);
    page(cr, 138, 190 + drift * 3, -0.2f);
    // Robe of night with a scatter of stars, flaring to a hem that dissolves into ink.
    auto robe = [&](cairo_t* g) {
        // Both hem corners add sway, so the skirt swings to one side, while the shoulders and the
        // hem's midpoint stay put. In frame 1 the corners are at about x 39.6 and 123.6.
        cairo_move_to(g, kCx - 20, 70);
        cairo_line_to(g, kCx + 20, 70);
        cairo_curve_to(g, kCx + 26, 150, kCx + 36, 220, kCx + 42 + sway, 262);
        cairo_curve_to(g, kCx + 24, 270, kCx + 12, 258, kCx, 268);
        cairo_curve_to(g, kCx - 12, 258, kCx - 24, 270, kCx - 42 + sway, 262);
        cairo_curve_to(g, kCx - 36, 220, kCx - 26, 150, kCx - 20, 70);
        cairo_close_path(g);
    };
    shadedPart(cr, robe, kRobe, 1.0);
    paintInside(
        cr, robe,
        [](cairo_t* g) {
            const Point stars[] = {{62, 180}, {90, 196}, {72, 228}, {100, 240},
                                   {58, 250}, {84, 164}, {96, 220}, {66, 206}};
            for (const Point p : stars) ellipsePath(g, p.x, p.y, 1.3, 1.3);
        },
        kMoon);
    strokeLine(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, kCx - 12, 70);
            cairo_line_to(g, kCx, 92);
            cairo_line_to(g, kCx + 12, 70);
        },
        kSleeve, 3);
    shadedPart(
        cr, [](cairo_t* g) { roundedRectPath(g, kCx - 24, 150, 48, 10, 3); }, rgb(170, 150, 220),
        0.9);
    // Wide sleeves hanging either side of the book.
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        shadedPart(
            cr,
            [&](cairo_t* g) {
                smoothClosedPath(g, {{kCx + s * 16, 72},
                                     {kCx + s * 34, 88},
                                     {kCx + s * 46, 130},
                                     {kCx + s * 44 + sway * 0.5f, 170},
                                     {kCx + s * 30, 166},
                                     {kCx + s * 22, 120}});
            },
            kSleeve);
        // These six points repeat the sleeve outline above and must be changed with it, or the
        // gold cuff will no longer fit. The band itself is 60 wide and relies on being cut to the
        // sleeve.
        paintInside(
            cr,
            [&](cairo_t* g) {
                smoothClosedPath(g, {{kCx + s * 16, 72},
                                     {kCx + s * 34, 88},
                                     {kCx + s * 46, 130},
                                     {kCx + s * 44 + sway * 0.5f, 170},
                                     {kCx + s * 30, 166},
                                     {kCx + s * 22, 120}});
            },
            [&](cairo_t* g) { cairo_rectangle(g, kCx + s * 20 - 30, 156, 60, 4); }, kGold);
    }
    book(cr);
    // Small hands on the cover, fingertips stained with ink.
    for (const Point hand : {Point{56, 130}, Point{104, 118}}) {
        shadedPart(
            cr, [&](cairo_t* g) { ellipsePath(g, hand.x, hand.y, 5.5, 4.5); }, kSkin, 0.8);
        for (int f = 0; f < 3; ++f)
            shadedPart(
                cr,
                [&](cairo_t* g) {
                    // Fingertips go on the side facing the axis: the hand at 56 gets them at 60.5,
                    // the hand at 104 at 99.5.
                    ellipsePath(g, hand.x + (hand.x < kCx ? 4.5f : -4.5f), hand.y - 2.5f + f * 2.5f,
                                1.6, 1.1);
                },
                rgb(40, 36, 60), 0);
    }
    // Head: a child's face, wide sad eyes, silver fringe and a crescent pin.
    shadedPart(
        cr, [](cairo_t* g) { roundedRectPath(g, kCx - 5, 58, 10, 14, 4); }, kSkin, 0.9);
    // The hair goes under the smaller, lower face and is left showing as a ring around it.
    shadedPart(
        cr, [](cairo_t* g) { ellipsePath(g, kCx, 38, 28, 27); }, kHair);
    shadedPart(
        cr, [](cairo_t* g) { ellipsePath(g, kCx, 44, 20, 20); }, kSkin);
    for (int side = -1; side <= 1; side += 2) {
        eye(cr, kCx + side * 8, 47, 3.6, 4.6, rgb(90, 80, 190));
        strokeLine(
            cr,
            [&](cairo_t* g) {
                cairo_move_to(g, kCx + side * 12, 40);
                cairo_line_to(g, kCx + side * 5, 41);
            },
            shadeOf(kHair), 1.0);
    }
    strokeLine(
        cr,
        [](cairo_t* g) {
            // The ends sit at y 57 and the control points at 56; y grows downward, so the corners
            // of the mouth turn down.
            cairo_move_to(g, kCx - 2.5, 57);
            cairo_curve_to(g, kCx - 1, 56, kCx + 1, 56, kCx + 2.5, 57);
        },
        rgb(170, 90, 110), 1.0);
    shadedPart(
        cr,
        [](cairo_t* g) {
            // Uneven tips make the fringe look hand cut. The longest reaches y 42, just above the
            // eyes, which begin at about 42.4.
            cairo_move_to(g, kCx - 22, 52);
            cairo_curve_to(g, kCx - 24, 30, kCx - 12, 20, kCx, 20);
            cairo_curve_to(g, kCx + 12, 20, kCx + 24, 30, kCx + 22, 52);
            cairo_line_to(g, kCx + 17, 38);
            cairo_line_to(g, kCx + 12, 42);
            cairo_line_to(g, kCx + 9, 34);
            cairo_line_to(g, kCx + 3, 40);
            cairo_line_to(g, kCx - 1, 33);
            cairo_line_to(g, kCx - 6, 40);
            cairo_line_to(g, kCx - 10, 34);
            cairo_line_to(g, kCx - 14, 41);
            cairo_line_to(g, kCx - 17, 38);
            cairo_close_path(g);
        },
        kHair);
    shadedPart(
        cr,
        [](cairo_t* g) {
            cairo_new_sub_path(g);
            cairo_arc(g, kCx + 18, 24, 6, 0, 2 * std::numbers::pi);
            cairo_new_sub_path(g);
            cairo_arc_negative(g, kCx + 20.5, 22, 5, 2 * std::numbers::pi, 0);
        },
        kGold, 0.6);
    cairo_restore(cr);
    outlineSilhouette(c);
}

}  // namespace orv::gen
