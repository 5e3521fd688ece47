// The enemies of the field: fox-fire wisps and the villagers they possess. Every enemy faces
// left (the game mirrors it when it moves right) and plays a three-frame cycle 0, 1, 2, 1.
#include "Sprites.h"

#include <algorithm>
#include <cmath>

#include "Palette.h"
#include "SpriteKit.h"

namespace orv::gen {

namespace {

constexpr Rgb kSkin = rgb(238, 214, 200);
// Cooler and bluer than kSkin, which the warrior has.
constexpr Rgb kSleepySkin = rgb(214, 208, 222);
constexpr Rgb kGeta = rgb(150, 105, 70);

struct FlameColours {
    Rgb outer, middle, core;
};

// Indexed by the value of Flame, so the order must match that enum. Entry 1, the blue one, is also
// the fire at a sleeper's shoulder.
constexpr FlameColours kFlames[] = {
    {rgb(226, 52, 40), rgb(255, 150, 60), rgb(255, 244, 200)},
    {rgb(52, 96, 230), rgb(110, 200, 255), rgb(230, 250, 255)},
    {rgb(232, 160, 20), rgb(255, 226, 80), rgb(255, 255, 226)},
};

// A sleepwalker's legs under the hem: bare shins and wooden sandals, striding with the cycle.
void striding(cairo_t* cr, float hipX, float hemY, float footY, float t) {
    // The far leg comes first in shade colours, so the near one overlaps it in mid-stride.
    for (int leg = 1; leg >= -1; leg -= 2) {
        const float x = hipX + leg * t * 2.2f;
        // Figures face left, so a larger x is further back, and the rear foot is the one that
        // lifts. At t = 1 the far leg stands 2.2 behind the hip with its sandal raised 1.5; at t =
        // -1 the near leg does the same.
        const float lift = std::max(0.0f, leg * t) * 1.5f;
        // The shin starts 2 above the hem; the robe painted later hides its top.
        shadedPart(
            cr, [&](cairo_t* g) { roundedRectPath(g, x - 1.4f, hemY - 2, 2.8f, footY - hemY, 1); },
            leg > 0 ? shadeOf(kSleepySkin) : kSleepySkin, 0.5);
        shadedPart(
            cr, [&](cairo_t* g) { roundedRectPath(g, x - 3, footY - lift - 1, 5, 2, 0.6); }, kGeta,
            0.5);
    }
}

// A head turned to the left with half-shut, dazed eyes.
void dazedHead(cairo_t* cr, float cx, float cy, float r, Rgb skin) {
    shadedPart(
        cr, [&](cairo_t* g) { ellipsePath(g, cx, cy, r, r * 1.05f); }, skin, 0.6);
    // The nose sits on the left edge of the head, and the single eye and the mouth also lie left
    // of centre, which makes the turn. Positions scale with r, but the nose keeps its size.
    shadedPart(
        cr, [&](cairo_t* g) { ellipsePath(g, cx - r * 0.95f, cy + r * 0.2f, 1, 1.2); }, skin, 0.5);
    strokeLine(
        cr,
        [&](cairo_t* g) {
            cairo_move_to(g, cx - r * 0.75f, cy + r * 0.05f);
            cairo_line_to(g, cx - r * 0.3f, cy + r * 0.1f);
        },
        kSpriteLine, 0.9);
    strokeLine(
        cr,
        [&](cairo_t* g) {
            cairo_move_to(g, cx - r * 0.7f, cy + r * 0.6f);
            cairo_line_to(g, cx - r * 0.45f, cy + r * 0.62f);
        },
        rgb(150, 80, 90), 0.6);
}

// Arms held out before them as they drift along, wide sleeves hanging.
void reachingArm(cairo_t* cr, float shoulderX, float shoulderY, float handX, float handY,
                 Rgb sleeve, Rgb skin) {
    shadedPart(
        cr,
        [&](cairo_t* g) {
            // Expects the hand to the left of the shoulder: the sleeve ends 3 to 3.5 short of the
            // hand's centre and hangs 5 below it, so the hand shows in front of the cuff.
            smoothClosedPath(g, {{shoulderX + 2, shoulderY - 1},
                                 {handX + 3, handY - 1.5f},
                                 {handX + 3.5f, handY + 5},
                                 {shoulderX, shoulderY + 6}});
        },
        sleeve, 0.6);
    shadedPart(
        cr, [&](cairo_t* g) { ellipsePath(g, handX, handY + 0.5f, 1.8f, 1.5f); }, skin, 0.5);
}

struct Sleeper {
    Rgb robe, pattern, sash, hair;
    // Also adds a knot at the back of the sash and a pin through the hair.
    bool bun;
};

// A villager walking in their sleep in a night robe, drawn on a 25 x 60 frame.
void paintSleeper(Canvas& c, int frame, const Sleeper& look) {
    cairo_t* cr = c.cr();
    const float t = cyclePhase(frame);
    // The body sinks 0.6 in frames 0 and 2, when the legs are apart, and stands highest in frame
    // 1.
    const float bob = std::abs(t) * 0.6f;
    cairo_save(cr);
    // From here all lengths, line widths included, are in units of the 25 x 60 frame. A canvas of
    // other proportions stretches the figure.
    cairo_scale(cr, c.width() / 25.0, c.height() / 60.0);
    // The legs are drawn before the bob is applied, so the feet do not sink with the body.
    striding(cr, 13, 50, 57.5f, t);
    cairo_translate(cr, 0, bob);
    // The far arm, in shade colours, goes behind the robe; the near arm is drawn after the sash to
    // lie over both.
    reachingArm(cr, 12, 21, 2, 25 + t * 0.6f, shadeOf(look.robe), shadeOf(kSleepySkin));
    // Used both to fill the robe and to clip its pattern, so the two edges agree.
    auto robe = [](cairo_t* g) {
        cairo_move_to(g, 8, 19);
        cairo_curve_to(g, 12, 17, 16, 17, 18.5f, 20);
        cairo_curve_to(g, 20, 30, 21, 42, 20.5f, 51);
        cairo_line_to(g, 6.5f, 51);
        cairo_curve_to(g, 6, 40, 6, 28, 8, 19);
        cairo_close_path(g);
    };
    shadedPart(cr, robe, look.robe);
    // A pattern of the robe's own, the collar and the sash.
    paintInside(
        cr, robe,
        [&](cairo_t* g) {
            // Odd rows shift by 2.5, half the spacing, to stagger the dots. Their last dot is
            // centred at x = 21, past the robe's edge, and the clip trims it.
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 3; ++x)
                    ellipsePath(g, 8.5f + x * 5 + (y % 2) * 2.5f, 23 + y * 6.5f, 1.1, 1.1);
        },
        look.pattern);
    strokeLine(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, 9.5, 19);
            cairo_line_to(g, 13, 27);
            cairo_line_to(g, 17, 19.5);
        },
        lightOf(look.robe), 1.0);
    shadedPart(
        cr, [](cairo_t* g) { roundedRectPath(g, 6.5, 31, 14, 4, 0.8); }, look.sash, 0.6);
    if (look.bun)
        shadedPart(
            cr, [](cairo_t* g) { ellipsePath(g, 20.5, 33, 3, 3.2); }, look.sash, 0.6);
    reachingArm(cr, 14, 22, 3, 27 + t * 0.6f, look.robe, kSleepySkin);
    // Hair, the head, and the possessing fox-fire flickering over the shoulder.
    shadedPart(
        cr, [](cairo_t* g) { ellipsePath(g, 13, 9.5, 6.8, 7); }, look.hair, 0.6);
    dazedHead(cr, 11.5f, 11, 5.8f, kSleepySkin);
    // This second hair shape goes over the head to cover its crown and back, leaving the face on
    // the left open; the first shows from behind.
    shadedPart(
        cr,
        [&](cairo_t* g) {
            cairo_move_to(g, 7, 9);
            cairo_curve_to(g, 7, 3, 17, 2, 18.5f, 8);
            cairo_curve_to(g, 19.5f, 12, 18, 15, 16.5f, 16);
            cairo_curve_to(g, 15.5f, 11, 13, 8, 7, 9);
            cairo_close_path(g);
        },
        look.hair, 0.6);
    if (look.bun) {
        shadedPart(
            cr, [](cairo_t* g) { ellipsePath(g, 17, 4, 3.4, 3); }, look.hair, 0.6);
        strokeLine(
            cr,
            [](cairo_t* g) {
                cairo_move_to(g, 14, 2);
                cairo_line_to(g, 21.5, 6);
            },
            kGold, 0.8);
        shadedPart(
            cr, [](cairo_t* g) { ellipsePath(g, 21.5, 6, 1.3, 1.3); }, kShrineRed, 0.4);
    }
    const FlameColours& fire = kFlames[1];
    // Taking off the bob cancels the translation above, so the fire hovers at one height while the
    // body moves under it.
    shadedPart(
        cr, [&](cairo_t* g) { flamePath(g, 21.5f, 16 - bob, 2.6f, 8, -t * 1.2f); }, fire.middle,
        0.6);
    shadedPart(
        cr, [&](cairo_t* g) { ellipsePath(g, 21.5f, 16.3f - bob, 1.2, 1.2); }, fire.core, 0);
    cairo_restore(cr);
    // Comes last and outside the scaling: the outline is one canvas pixel wide and takes in the
    // fire as well as the body.
    outlineSilhouette(c);
}

}  // namespace

void paintFireball(Canvas& c, int frame, Flame flame) {
    const FlameColours& f = kFlames[static_cast<int>(flame)];
    const float t = cyclePhase(frame);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Unlike the sleepers, the wisp is drawn straight in canvas pixels, with no scaling to the
    // canvas size.
    const float cx = 11, baseY = 29.5f;
    // A little flame leaping off to one side, then the wisp itself in three layers of heat.
    shadedPart(
        cr, [&](cairo_t* g) { flamePath(g, 4.5f, 17 - t, 2.2f, 7, -t); }, f.outer, 0.7);
    // The tip is at y = 29.5 - (27 + t), so it moves from 3.5 to 1.5 over frames 0 to 2, while the
    // sway carries it 3.5 to either side.
    shadedPart(
        cr, [&](cairo_t* g) { flamePath(g, cx, baseY, 8.8f, 27 + t, t * 3.5f); }, f.outer, 0.8);
    // The middle layer shrinks as the outer one grows and sways less, so the layers slide against
    // each other and seem to flicker. It has no edge line, which would cut the glow into bands.
    shadedPart(
        cr, [&](cairo_t* g) { flamePath(g, cx + 0.5f, baseY + 1, 6.4f, 19 - t, t * 2.5f); },
        f.middle, 0);
    shadedPart(
        cr, [&](cairo_t* g) { flamePath(g, cx + 0.5f, baseY + 2, 4.3f, 10, t * 1.5f); }, f.core, 0);
    // A face: these wisps are the shrine's sleepy lantern spirits, roused and cross.
    eye(cr, cx - 3, baseY + 0.5f, 1.3, frame == 1 ? 0.6 : 1.9, kSpriteLine);
    // Frame 1 narrows the eyes from 1.9 to 0.6, a blink. The test uses the raw frame number while
    // cyclePhase wraps it, so frames are expected to be 0 to 2.
    eye(cr, cx + 2.5f, baseY + 0.5f, 1.3, frame == 1 ? 0.6 : 1.9, kSpriteLine);
    // Two separate strokes, both falling towards the middle of the face, make the frown.
    strokeLine(
        cr,
        [&](cairo_t* g) {
            cairo_move_to(g, cx - 4.5f, baseY - 2.8f);
            cairo_line_to(g, cx - 1.5f, baseY - 1.8f);
            cairo_move_to(g, cx + 4, baseY - 2.8f);
            cairo_line_to(g, cx + 1, baseY - 1.8f);
        },
        lineOf(f.outer), 0.8);
    shadedPart(
        cr, [&](cairo_t* g) { ellipsePath(g, cx - 0.3f, baseY + 4, 1.3, 0.9); }, lineOf(f.outer),
        0);
    cairo_restore(cr);
    outlineSilhouette(c);
}

void paintVillager(Canvas& c, int frame) {
    // The colours go in the order robe, pattern, sash, hair.
    paintSleeper(c, frame,
                 {rgb(62, 78, 128), rgb(200, 210, 235), rgb(120, 90, 60), rgb(50, 40, 36), false});
}

void paintVillageWoman(Canvas& c, int frame) {
    paintSleeper(c, frame,
                 {rgb(226, 150, 178), rgb(255, 236, 244), rgb(150, 50, 90), rgb(40, 28, 36), true});
}

void paintWarrior(Canvas& c, int frame) {
    // The greengrocer, roused by fox-fire, swinging a radish like a sword.
    constexpr Rgb kHappi = rgb(52, 130, 84), kTrousers = rgb(48, 52, 80);
    cairo_t* cr = c.cr();
    const float t = cyclePhase(frame);
    cairo_save(cr);
    for (int leg = 1; leg >= -1; leg -= 2) {
        const float x = 9.5f + leg * t * 2;
        const float lift = std::max(0.0f, leg * t) * 1.5f;
        // The trouser leg shortens by the same lift as the sandal rises, so they keep overlapping
        // by 1: the leg ends at 54 - lift and the sandal starts at 53 - lift.
        shadedPart(
            cr, [&](cairo_t* g) { roundedRectPath(g, x - 2, 36, 4, 18 - lift, 1.2); },
            leg > 0 ? shadeOf(kTrousers) : kTrousers, 0.5);
        shadedPart(
            cr, [&](cairo_t* g) { roundedRectPath(g, x - 3, 53 - lift, 5, 2.4f, 0.8); }, kGeta,
            0.5);
    }
    auto coat = [](cairo_t* g) {
        cairo_move_to(g, 5, 21);
        cairo_curve_to(g, 8, 19, 12, 19, 15, 21);
        cairo_line_to(g, 16, 39);
        cairo_line_to(g, 3.5f, 39);
        cairo_close_path(g);
    };
    shadedPart(cr, coat, kHappi);
    // The stripe is wider than the coat on purpose; the clip cuts it to the slanted sides.
    paintInside(
        cr, coat, [](cairo_t* g) { cairo_rectangle(g, 0, 36, 19, 1.3); }, kPaper);
    strokeLine(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, 7, 20.5);
            cairo_line_to(g, 8.5, 39);
        },
        kPaper, 1.2);
    shadedPart(
        cr, [](cairo_t* g) { roundedRectPath(g, 3.5, 29.5, 12.5, 2.6, 0.6); }, kTrousers, 0.5);
    // Raised arm up to the radish he holds by its leaves over his head; the other fist clenched.
    shadedPart(
        cr,
        [&](cairo_t* g) {
            smoothClosedPath(g, {{12, 22}, {16, 22}, {16.5f, 7}, {14, 7}});
        },
        kHappi, 0.5);
    cairo_save(cr);
    // The origin moves to the raised fist, so the radish turns about the grip. With 0.3 radians
    // either way, the tip 13 units out rises or falls by nearly 4.
    cairo_translate(cr, 15, 5.5);
    cairo_rotate(cr, t * 0.3);
    for (int i = -1; i <= 1; ++i)
        shadedPart(
            cr, [&](cairo_t* g) { ellipsePath(g, 3, i * 1.4, 3.2, 1.1, i * 0.5); },
            rgb(90, 170, 70), 0.5);
    shadedPart(
        cr,
        [](cairo_t* g) {
            smoothClosedPath(g, {{1, -2.4f}, {-6, -2}, {-13, -0.5f}, {-6, 2}, {1, 2.4f}});
        },
        rgb(245, 245, 235), 0.6);
    // The fist goes over the root and the inner ends of the leaves, so it seems to hold them.
    shadedPart(
        cr, [](cairo_t* g) { ellipsePath(g, 0, 0, 1.9, 1.9); }, kSkin, 0.5);
    cairo_restore(cr);
    shadedPart(
        cr, [](cairo_t* g) { ellipsePath(g, 4, 31, 1.9, 1.9); }, kSkin, 0.5);
    // Head with a twisted headband, hair cropped short.
    shadedPart(
        cr, [](cairo_t* g) { ellipsePath(g, 9.5, 12.5, 5.8, 6); }, rgb(40, 34, 30), 0.6);
    // The face sits 1 left of and 1 below the hair drawn before it and is smaller, so a rim of
    // hair stays visible on top and at the back.
    dazedHead(cr, 8.5f, 13.5f, 5, kSkin);
    shadedPart(
        cr, [](cairo_t* g) { roundedRectPath(g, 3.6, 8.6, 11.4, 2.2, 1); }, kPaper, 0.5);
    // The knot of the headband swells from 1 to 1.3 in the outer frames, a small flutter in step
    // with the stride.
    shadedPart(
        cr, [&](cairo_t* g) { ellipsePath(g, 15.5, 9.7, 1.6, 1 + std::abs(t) * 0.3); }, kPaper,
        0.5);
    cairo_restore(cr);
    outlineSilhouette(c);
}

}  // namespace orv::gen
