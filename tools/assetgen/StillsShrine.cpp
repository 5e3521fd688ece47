#include "StillScenes.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"
#include "Palette.h"
#include "StillScenery.h"

// The stills set at 月守神社 and in the sky above it: the prologue, the homecoming and the
// festival.
namespace orv::gen::stills {

namespace {

// Wooden floor boards running away from the viewer between two heights.
void boards(cairo_t* cr, double top, double bottom, Rgb wood) {
    verticalFill(cr, top, bottom, {scaled(wood, 0.8f), wood});
    for (int i = -12; i <= 12; ++i) {
        cairo_move_to(cr, kW / 2 + i * 40, top);
        cairo_line_to(cr, kW / 2 + i * 110, bottom);
    }
    setColour(cr, scaled(wood, 0.6f), 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The veranda seen from the garden: its raised floor edge and the ground below it.
void verandaEdge(cairo_t* cr, double floorTop, double edgeY, Rgb wood) {
    boards(cr, floorTop, edgeY, wood);
    fillRect(cr, 0, edgeY, kW, 22, scaled(wood, 0.55f));
    fillRect(cr, 0, edgeY + 22, kW, kH - edgeY - 22, rgb(70, 60, 58));
    for (double x = 60; x < kW; x += 240) fillRect(cr, x, edgeY + 22, 18, kH, rgb(50, 40, 40));
}

// A dumpling skewer: three balls in a colour, lying at an angle.
void dumplingSkewer(cairo_t* cr, double x, double y, double r, Rgb colour, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -r * 3.6, 0);
    cairo_line_to(cr, r * 3.6, 0);
    setColour(cr, rgb(210, 180, 120));
    cairo_set_line_width(cr, r * 0.25);
    cairo_stroke(cr);
    for (int i = -1; i <= 1; ++i) {
        cairo_arc(cr, i * r * 2, 0, r, 0, 2 * kPi);
        fillOutlined(cr, colour, kOutline, 1.2);
        cairo_arc(cr, i * r * 2 - r * 0.3, -r * 0.35, r * 0.3, 0, 2 * kPi);
        setColour(cr, rgb(255, 255, 255), 0.45);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void teaCup(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x - s, y - s);
    cairo_curve_to(cr, x - s, y + s * 0.4, x - s * 0.5, y + s * 0.8, x, y + s * 0.8);
    cairo_curve_to(cr, x + s * 0.5, y + s * 0.8, x + s, y + s * 0.4, x + s, y - s);
    cairo_close_path(cr);
    fillOutlined(cr, rgb(120, 150, 130), kOutline, 1.5);
    ellipsePath(cr, x, y - s, s, s * 0.3);
    fillOutlined(cr, rgb(170, 200, 110), kOutline, 1.2);
}

// A straight stroke from (x0, y0) to (x1, y1): a broom handle, a brush.
void stick(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb colour, double width) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The shrine's old scroll unrolled between its rollers: lines of writing all along it and a
// hole eaten where the god's name should be. Drawn to fill the box; its details keep their
// proportions to its height.
void wormEatenScroll(cairo_t* cr, double left, double top, double right, double bottom) {
    const double k = (bottom - top) / 64;
    const double line = std::max(1.0, 2 * k);
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    fillOutlined(cr, rgb(225, 205, 160), kOutline, line);
    Rng rng(41);
    for (double x = left + 18 * k; x < right - 12 * k; x += 16 * k) {
        for (double y = top + 8 * k; y < bottom - 10 * k; y += 11 * k) {
            if (std::abs(x - cx) < 34 * k) continue;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + rng.range(-1, 1) * k, y + rng.range(4, 8) * k);
        }
    }
    setColour(cr, rgb(60, 40, 40), 0.8);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    std::vector<Point> hole;
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * kPi / 14;
        const double r = 1 + 0.25 * std::sin(i * 2.3);
        hole.push_back({static_cast<float>(cx + 24 * k * r * std::cos(a)),
                        static_cast<float>(cy + 22 * k * r * std::sin(a))});
    }
    smoothClosedPath(cr, hole);
    fillOutlined(cr, rgb(70, 55, 40), rgb(150, 110, 60), 1.25 * line);
    for (double x : {left, right}) {
        roundedRectPath(cr, x - 9 * k, top - 6 * k, 18 * k, bottom - top + 12 * k, 6 * k);
        fillOutlined(cr, rgb(120, 60, 40), kOutline, line);
    }
}

// A string of paper lanterns sagging across the top of the picture.
void lanternString(Canvas& c, double y, double sag, int count) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, -10, y);
    cairo_curve_to(cr, kW * 0.3, y + sag, kW * 0.7, y + sag, kW + 10, y);
    setColour(cr, rgb(40, 30, 30));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (int i = 0; i < count; ++i) {
        const double t = (i + 0.5) / count;
        const double ly = y + sag * 0.75 * 4 * t * (1 - t) + 22;
        paperLantern(c, t * kW, ly, 0.85, i % 3 == 1 ? rgb(250, 240, 220) : rgb(235, 90, 60));
    }
}

// The long stone stair climbing to the tilted torii, with the heroine small at the top.
void stairway(Canvas& c, double topY) {
    cairo_t* cr = c.cr();
    // Banks of trees on both sides.
    treeLine(c, topY + 40, 130, rgb(40, 36, 66), 51);
    cairo_save(cr);
    const double bottomHalf = 330, topHalf = 80;
    for (int i = 0; i < 16; ++i) {
        const double t0 = i / 16.0, t1 = (i + 1) / 16.0;
        auto yAt = [&](double t) { return kH - (kH - topY) * (1 - std::pow(1 - t, 1.4)); };
        auto halfAt = [&](double t) { return bottomHalf + (topHalf - bottomHalf) * t; };
        const double y0 = yAt(t0), y1 = yAt(t1);
        const double riser = (y0 - y1) * 0.45;
        polygonPath(cr, {{static_cast<float>(kW / 2 - halfAt(t0)), static_cast<float>(y0)},
                         {static_cast<float>(kW / 2 + halfAt(t0)), static_cast<float>(y0)},
                         {static_cast<float>(kW / 2 + halfAt(t1)), static_cast<float>(y1)},
                         {static_cast<float>(kW / 2 - halfAt(t1)), static_cast<float>(y1)}});
        setColour(cr, mix(rgb(150, 130, 150), rgb(100, 92, 120), static_cast<float>(t0)));
        cairo_fill(cr);
        cairo_rectangle(cr, kW / 2 - halfAt(t0), y0 - riser, 2 * halfAt(t0), riser);
        setColour(cr, mix(rgb(80, 70, 95), rgb(60, 55, 80), static_cast<float>(t0)));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    stoneLantern(c, kW / 2 - 150, topY + 14, 0.5, true);
    stoneLantern(c, kW / 2 + 150, topY + 14, 0.5, true);
    torii(c, kW / 2, topY + 6, 1.05, 0.035);
    // The day's sweeping done, the broom leans on the right-hand pillar.
    const double broomFoot = kW / 2 + 100;
    stick(cr, broomFoot - 4, topY - 8, broomFoot - 14, topY - 92, rgb(140, 100, 60), 2.5);
    cairo_move_to(cr, broomFoot - 6, topY - 16);
    cairo_line_to(cr, broomFoot - 12, topY + 6);
    cairo_line_to(cr, broomFoot + 10, topY + 6);
    cairo_close_path(cr);
    fillOutlined(cr, rgb(190, 160, 90), kOutline, 1.2);
    // 弥生 with her sleeves tied back by the red cord, ready for work or for a fight.
    Look tiedBack = heroineLook();
    tiedBack.wideSleeves = false;
    Stance yayoi = stance(kDusk, kW / 2 + 38, topY + 4, 22, -1);
    yayoi.nearHand = {0.2, 1.2};
    yayoi.farHand = {-0.1, 1.7};
    yayoi.eyes = Eyes::Open;
    drawPerson(c, tiedBack, yayoi);
    const Point head = headPoint(yayoi);
    const double s = yayoi.size;
    for (int side : {-1, 1}) {
        cairo_move_to(cr, head.x + side * 0.42 * s, head.y + 0.75 * s);
        cairo_line_to(cr, head.x - side * 0.3 * s, head.y + 1.9 * s);
    }
    setColour(cr, rgb(215, 35, 45));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

// The shrine approach: a stone path running away to the horizon, lanterns beside it and the
// lion-dogs (or their empty pedestals) on either side at `dogY`.
void approach(Canvas& c, double horizon, double dogY, double dogScale, bool leftDog, bool rightDog,
              bool lit) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 380, horizon);
    cairo_line_to(cr, 420, horizon);
    cairo_line_to(cr, 660, kH);
    cairo_line_to(cr, 140, kH);
    cairo_close_path(cr);
    setColour(cr, rgb(150, 140, 140));
    cairo_fill(cr);
    for (int i = 0; i < 12; ++i) {
        const double t = std::pow(i / 12.0, 1.6);
        const double y = horizon + (kH - horizon) * t;
        cairo_move_to(cr, 400 - 20 - 240 * t, y);
        cairo_line_to(cr, 400 + 20 + 240 * t, y);
    }
    setColour(cr, rgb(90, 85, 90), 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    const double spread = (dogY - horizon) / (kH - horizon);
    const double lanternY = horizon + (dogY - horizon) * 0.45;
    stoneLantern(c, 400 - 60 - 200 * spread * 0.45, lanternY, dogScale * 0.5, lit);
    stoneLantern(c, 400 + 60 + 200 * spread * 0.45, lanternY, dogScale * 0.5, lit);
    const double dogX = 60 + 260 * spread;
    if (leftDog)
        lionDog(c, 400 - dogX, dogY, dogScale, 1, true);
    else
        pedestal(c, 400 - dogX, dogY, dogScale);
    if (rightDog) lionDog(c, 400 + dogX, dogY, dogScale, -1, true);
}

}  // namespace

// --- The pictures ---------------------------------------------------------------------------

// cg: ｚｕ arrives with dumplings on the veranda; 弥生 brings tea.
void paintVerandaDumplings(Canvas& c) {
    cairo_t* cr = c.cr();
    verticalFill(cr, 0, kH, {rgb(250, 232, 200), rgb(240, 210, 170)});
    shrineFront(c, -40, kW + 40, 360, 90, 0.35, rgb(150, 96, 66));
    // Spring light under the eave.
    cairo_pattern_t* eave = linearGradient(0, 0, 0, 70, {rgb(120, 90, 80), rgb(180, 130, 100)});
    cairo_rectangle(cr, 0, 0, kW, 64);
    cairo_set_source(cr, eave);
    cairo_fill(cr);
    cairo_pattern_destroy(eave);
    for (double x = 20; x < kW; x += 60) fillRect(cr, x, 0, 10, 64, rgb(100, 70, 60));
    verandaEdge(cr, 360, 470, rgb(200, 150, 100));
    // Afternoon sun slanting in across the doors.
    cairo_save(cr);
    cairo_move_to(cr, 0, 90);
    cairo_line_to(cr, 380, 90);
    cairo_line_to(cr, 200, 470);
    cairo_line_to(cr, 0, 470);
    setColour(cr, rgb(255, 230, 170), 0.18);
    cairo_fill(cr);
    cairo_restore(cr);

    Stance yayoi = stance(kAfternoon, 270, 400, 54, 1);
    yayoi.posture = Posture::Kneel;
    yayoi.turn = 0.5;
    yayoi.lean = 0.18;
    yayoi.mouth = Mouth::Smile;
    yayoi.nearHand = {0.9, 1.2};
    yayoi.farHand = {0.6, 1.1};
    yayoi.lookAt = {0.6, 0.2};
    drawPerson(c, heroineLook(), yayoi);
    teaCup(cr, handPoint(heroineLook(), yayoi, true).x + 14,
           handPoint(heroineLook(), yayoi, true).y + 4, 11);

    Stance zu = stance(kAfternoon, 540, 545, 58, -1);
    zu.posture = Posture::SitEdge;
    zu.turn = 0.3;
    zu.eyes = Eyes::Smile;
    zu.mouth = Mouth::Beam;
    zu.blush = true;
    zu.nearHand = {0.75, 0.95};
    zu.farHand = {-0.55, 0.95};
    zu.farArmInFront = true;
    drawPerson(c, friendLook(), zu);
    // The open box held up in both hands: three rows of dumplings.
    const Point left = handPoint(friendLook(), zu, true),
                right = handPoint(friendLook(), zu, false);
    const double bx = (left.x + right.x) / 2, by = std::max(left.y, right.y) - 40;
    cairo_save(cr);
    roundedRectPath(cr, bx - 62, by, 124, 46, 4);
    fillOutlined(cr, rgb(190, 150, 100), kOutline, 2);
    roundedRectPath(cr, bx - 56, by + 4, 112, 38, 3);
    setColour(cr, rgb(240, 225, 200));
    cairo_fill(cr);
    dumplingSkewer(cr, bx - 2, by + 12, 6.5, rgb(120, 175, 90), 0);
    dumplingSkewer(cr, bx - 2, by + 23, 6.5, rgb(175, 110, 60), 0);
    dumplingSkewer(cr, bx - 2, by + 34, 6.5, rgb(250, 170, 195), 0);
    cairo_restore(cr);
    // A branch of blossom reaching in from the garden, and a few petals.
    blossomBranch(c, {820, 10}, {520, 60}, 1.1, 31);
    petals(c, 32, 40, 0, 470);
    glow(c, 120, 60, 240, rgb(255, 220, 160), 0.25);
}

// cg1: 千代 unrolls the worm-eaten scroll by lamplight.
void paintScroll(Canvas& c) {
    cairo_t* cr = c.cr();
    verticalFill(cr, 0, 300, {rgb(60, 38, 34), rgb(95, 62, 48)});
    // Wall posts and a hanging scroll in the alcove.
    for (double x : {90.0, 430.0, 720.0}) fillRect(cr, x, 0, 22, 300, rgb(50, 32, 28));
    fillRect(cr, 520, 40, 90, 200, rgb(200, 185, 150));
    fillRect(cr, 528, 50, 74, 170, rgb(225, 212, 180));
    // A painted full moon over a sketch of hills.
    cairo_arc(cr, 565, 100, 24, 0, 2 * kPi);
    setColour(cr, rgb(240, 225, 170));
    cairo_fill(cr);
    cairo_move_to(cr, 530, 190);
    cairo_curve_to(cr, 550, 160, 570, 170, 600, 150);
    setColour(cr, rgb(90, 80, 70), 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Tatami.
    verticalFill(cr, 300, kH, {rgb(150, 140, 80), rgb(190, 175, 105)});
    for (int i = -8; i <= 8; ++i) {
        cairo_move_to(cr, kW / 2 + i * 70, 300);
        cairo_line_to(cr, kW / 2 + i * 190, kH);
    }
    setColour(cr, rgb(120, 110, 60), 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    fillRect(cr, 0, 430, kW, 10, rgb(60, 50, 40));

    Stance chiyo = stance(kLamplight, 560, 380, 52, -1);
    chiyo.posture = Posture::Kneel;
    chiyo.turn = 0.4;
    chiyo.lean = 0.3;
    chiyo.eyes = Eyes::Half;
    chiyo.mouth = Mouth::Neutral;
    chiyo.lookAt = {0.3, 0.8};
    chiyo.nearHand = {0.9, 1.6};
    chiyo.farHand = {0.7, 1.5};
    drawPerson(c, grandmotherLook(), chiyo);
    Stance yayoi = stance(kLamplight, 250, 380, 56, 1);
    yayoi.posture = Posture::Kneel;
    yayoi.turn = 0.6;
    yayoi.lean = 0.35;
    yayoi.mouth = Mouth::Neutral;
    yayoi.lookAt = {0.4, 0.9};
    yayoi.nearHand = {0.5, 1.5};
    yayoi.farHand = {0.3, 1.4};
    drawPerson(c, heroineLook(), yayoi);

    // The scroll, unrolled across the mats.
    wormEatenScroll(cr, 170, 318, 640, 382);
    // The paper lamp at the left.
    fillRect(cr, 56, 170, 70, 120, rgb(255, 190, 110));
    cairo_rectangle(cr, 56, 170, 70, 120);
    setColour(cr, kOutline);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    glow(c, 91, 230, 380, rgb(255, 160, 70), 0.55);
    glow(c, 91, 230, 90, rgb(255, 170, 90), 0.5);
    grade(c, rgb(255, 215, 170), 0.35);
    vignette(c, 0.75);
}

// cg2: the misty night veranda; 千代 cannot find her granddaughter's name.
void paintForgottenName(Canvas& c) {
    cairo_t* cr = c.cr();
    verticalFill(cr, 0, kH, {rgb(20, 26, 60), rgb(40, 50, 90)});
    shrineFront(c, -40, kW + 40, 360, 80, 0.55, rgb(90, 70, 70));
    verandaEdge(cr, 360, 470, rgb(110, 100, 110));
    Stance chiyo = stance(kMoonlight, 330, 420, 46, 1);
    chiyo.posture = Posture::Kneel;
    chiyo.turn = 0.55;
    chiyo.headTilt = -0.12;
    chiyo.lookAt = {0.8, -0.8};
    chiyo.mouth = Mouth::Smile;
    chiyo.nearHand = {0.5, 1.2};
    chiyo.farHand = {0.75, 1.05};
    chiyo.farArmInFront = true;
    drawPerson(c, grandmotherLook(), chiyo);
    Stance yayoi = stance(kMoonlight, 470, 420, 54, -1);
    yayoi.posture = Posture::Kneel;
    yayoi.turn = 0.55;
    yayoi.lean = 0.12;
    yayoi.mouth = Mouth::Wobble;
    yayoi.lookAt = {0.7, 0.3};
    yayoi.nearHand = {0.75, 0.9};
    yayoi.farHand = {0.8, 1.0};
    yayoi.farArmInFront = true;
    drawPerson(c, heroineLook(), yayoi);
    moon(c, 690, 40, 26, 0.6);
    mistBanks(c, 240, 560, rgb(220, 230, 255), 0.25, 21);
    grade(c, rgb(170, 180, 255), 0.3);
    vignette(c, 0.6);
}

// cg3: the stair and torii at the turn of the light.
void paintStairway(Canvas& c) {
    cairo_t* cr = c.cr();
    verticalFill(cr, 0, 300,
                 {rgb(36, 40, 100), rgb(100, 76, 140), rgb(230, 140, 130), rgb(255, 200, 150)});
    fillRect(cr, 0, 300, kW, 300, rgb(255, 200, 150));
    stars(c, 33, 60, 160);
    moon(c, 610, 95, 30, 0.7);
    glow(c, 400, 290, 300, rgb(255, 170, 120), 0.45);
    cloudBank(c, 210, 30, rgb(255, 190, 170), 0.35, 34);
    hills(c, 300, 50, rgb(120, 80, 130), 35);
    stairway(c, 250);
    vignette(c, 0.55);
}

// cg13: homecoming; 千代 welcomes 弥生 back as night falls, the old scroll on her knees by
// lantern light (the same evening she writes the goddess's name into it).
void paintHomecoming(Canvas& c) {
    cairo_t* cr = c.cr();
    // The last of the afterglow under a clear night sky: the moon rises with no mist about it.
    verticalFill(cr, 0, 240, {rgb(24, 30, 84), rgb(70, 64, 130), rgb(200, 120, 120)});
    stars(c, 133, 40, 150);
    moon(c, 560, 96, 24, 0.7);
    glow(c, 420, 236, 220, rgb(240, 150, 110), 0.35);
    hills(c, 230, 40, rgb(90, 66, 110), 132);
    treeLine(c, 240, 110, rgb(40, 32, 62), 131);
    groundPlane(c, 240, rgb(78, 66, 84), rgb(104, 88, 104));
    approach(c, 240, 340, 0.55, true, true, true);
    torii(c, 400, 244, 0.42);
    // The veranda at the left, 千代 sitting on its edge under the eave.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 330, 0);
    cairo_line_to(cr, 250, 50);
    cairo_line_to(cr, 0, 70);
    cairo_close_path(cr);
    fillOutlined(cr, rgb(60, 48, 56), kOutline, 2);
    fillRect(cr, 0, 0, 40, kH, rgb(80, 52, 44));
    fillRect(cr, 230, 40, 20, 330, rgb(90, 60, 50));
    cairo_move_to(cr, 0, 330);
    cairo_line_to(cr, 300, 360);
    cairo_line_to(cr, 300, 384);
    cairo_line_to(cr, 0, 384);
    cairo_close_path(cr);
    setColour(cr, rgb(170, 120, 86));
    cairo_fill(cr);
    fillRect(cr, 0, 384, 300, kH - 384, rgb(80, 56, 50));
    Stance chiyo = stance(kLamplight, 170, 500, 46, 1);
    chiyo.posture = Posture::SitEdge;
    chiyo.turn = 0.5;
    chiyo.eyes = Eyes::Smile;
    chiyo.mouth = Mouth::Smile;
    chiyo.nearHand = {0.5, 1.0};
    chiyo.farHand = {0.3, 1.0};
    chiyo.farArmInFront = true;
    drawPerson(c, grandmotherLook(), chiyo);
    // The old scroll open across her knees, the hole where the name was plain to see; brush
    // and ink stone beside her on the boards.
    const Point nearHand = handPoint(grandmotherLook(), chiyo, true);
    const Point farHand = handPoint(grandmotherLook(), chiyo, false);
    const double scrollY = std::min(nearHand.y, farHand.y) - 24;
    wormEatenScroll(cr, std::min(nearHand.x, farHand.x) - 42, scrollY,
                    std::max(nearHand.x, farHand.x) + 42, scrollY + 28);
    roundedRectPath(cr, 36, 344, 40, 16, 4);
    fillOutlined(cr, rgb(40, 36, 40), kOutline, 1.5);
    stick(cr, 84, 350, 134, 338, rgb(150, 110, 70), 3);
    stick(cr, 78, 352, 88, 349, rgb(20, 18, 20), 4);
    Stance yayoi = stance(kLamplight, 520, 630, 56, -1);
    yayoi.turn = 0.45;
    yayoi.mouth = Mouth::Smile;
    yayoi.blush = true;
    yayoi.nearHand = {0.3, 1.5};
    yayoi.farHand = {-0.3, 1.5};
    drawPerson(c, heroineLook(), yayoi);
    // A lantern lit under the eave: the veranda is warm while the grounds go blue.
    paperLantern(c, 118, 96, 0.8);
    glow(c, 160, 280, 300, rgb(255, 170, 90), 0.3);
    vignette(c, 0.5);
}

// cg14: 綴 sits on the torii in the clear moonlight and waves.
void paintGoddessOnTorii(Canvas& c) {
    cairo_t* cr = c.cr();
    verticalFill(cr, 0, kH, {rgb(8, 14, 48), rgb(30, 46, 110), rgb(60, 80, 140)});
    stars(c, 141, 200, 400);
    moon(c, 600, 150, 80, 1.2);
    treeLine(c, 360, 130, rgb(14, 20, 46), 142);
    // The top of the stairs, then the torii standing over them.
    cairo_move_to(cr, 330, 360);
    cairo_line_to(cr, 570, 360);
    cairo_line_to(cr, 760, kH);
    cairo_line_to(cr, 140, kH);
    cairo_close_path(cr);
    setColour(cr, rgb(54, 60, 98));
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
        const double t = i * i / 64.0, y = 360 + (kH - 360) * t;
        cairo_move_to(cr, 330 - 190 * t, y);
        cairo_line_to(cr, 570 + 190 * t, y);
    }
    setColour(cr, rgb(150, 160, 200), 0.55);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    torii(c, 400, 640, 2.0, 0.02);
    // Seated on the top beam (its top near y 196).
    Stance goddess = stance(kMoonlight, 330, 244, 32, 1);
    goddess.posture = Posture::SitEdge;
    goddess.turn = 0.3;
    goddess.eyes = Eyes::Smile;
    goddess.mouth = Mouth::Beam;
    goddess.farHand = {0.45, -1.25};
    goddess.nearHand = {0.3, 1.1};
    goddess.farArmInFront = true;
    drawPerson(c, moonGoddessLook(), goddess);
    // Her book on the beam beside her.
    cairo_save(cr);
    cairo_translate(cr, 410, 196);
    cairo_rotate(cr, -0.08);
    roundedRectPath(cr, -34, -22, 68, 24, 3);
    fillOutlined(cr, rgb(60, 60, 130), kOutline, 1.5);
    fillRect(cr, -30, -20, 60, 5, rgb(250, 245, 230));
    cairo_arc(cr, 0, -10, 5, 0, 2 * kPi);
    setColour(cr, kGold);
    cairo_fill(cr);
    cairo_restore(cr);
    Stance yayoi = stance(kMoonlight, 450, 384, 19, -1);
    yayoi.turn = 0.2;
    yayoi.lookAt = {0.4, -1};
    yayoi.mouth = Mouth::Neutral;
    drawPerson(c, heroineLook(), yayoi);
    vignette(c, 0.55);
}

// cg15: the 月綴 festival revived; everyone is there.
void paintFestival(Canvas& c) {
    cairo_t* cr = c.cr();
    verticalFill(cr, 0, kH, {rgb(20, 24, 70), rgb(60, 60, 120), rgb(120, 80, 110)});
    moon(c, 120, 90, 50, 1.1);
    cherryTree(c, 760, 330, 1.3, 1, 151);
    cherryTree(c, -10, 360, 1.0, 1, 152);
    groundPlane(c, 380, rgb(90, 70, 80), rgb(120, 90, 100));
    // The crowd at the back.
    Stance chiyo = stance(kLamplight, 690, 420, 24, -1);
    chiyo.eyes = Eyes::Smile;
    drawPerson(c, grandmotherLook(), chiyo);
    Stance spirit = stance(kLamplight, 110, 400, 26, 1);
    spirit.eyes = Eyes::Smile;
    spirit.nearHand = {0.9, 0.7};
    drawPerson(c, cherrySpiritLook(), spirit);
    Stance guardian = stance(kLamplight, 610, 400, 26, -1);
    guardian.mouth = Mouth::Smile;
    drawPerson(c, passGuardianLook(), guardian);
    const Point shoulder = headPoint(guardian);
    snake(c,
          {{static_cast<float>(shoulder.x - 12), static_cast<float>(shoulder.y + 26)},
           {static_cast<float>(shoulder.x + 6), static_cast<float>(shoulder.y + 38)},
           {static_cast<float>(shoulder.x + 24), static_cast<float>(shoulder.y + 32)}},
          6);
    Stance fox = stance(kLamplight, 180, 430, 28, 1);
    fox.eyes = Eyes::Smile;
    fox.mouth = Mouth::Beam;
    drawPerson(c, foxLook(), fox);
    lionDog(c, 250, 440, 0.35, 1, false, false);
    // The bamboo with its paper strips.
    cairo_move_to(cr, 400, kH);
    cairo_curve_to(cr, 405, 300, 395, 150, 420, 20);
    setColour(cr, rgb(90, 150, 80));
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    Rng rng(153);
    const Rgb strips[] = {rgb(240, 90, 90), rgb(250, 220, 90), rgb(120, 180, 240),
                          rgb(250, 250, 245), rgb(200, 120, 220)};
    for (int i = 0; i < 26; ++i) {
        const double y = 40 + i * 11;
        const double x = 405 + (i % 2 ? 1 : -1) * rng.range(20, 110 - i * 2.5f);
        cairo_move_to(cr, 405, y - 8);
        cairo_line_to(cr, x, y);
        setColour(cr, rgb(70, 130, 70));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        ellipsePath(cr, x, y, 14, 4, (i % 2 ? 0.4 : -0.4));
        setColour(cr, rgb(90, 170, 90));
        cairo_fill(cr);
        cairo_rectangle(cr, x - 4, y + 3, 8, 24);
        fillOutlined(cr, strips[i % 5], kOutline, 1);
    }
    lanternString(c, 30, 60, 7);
    Stance yayoi = stance(kLamplight, 310, 620, 52, 1);
    yayoi.turn = 0.5;
    yayoi.eyes = Eyes::Smile;
    yayoi.mouth = Mouth::Smile;
    yayoi.blush = true;
    yayoi.farHand = {1.15, -1.75};
    yayoi.nearHand = {0.5, 1.2};
    yayoi.farArmInFront = true;
    drawPerson(c, heroineLook(), yayoi);
    Stance zu = stance(kLamplight, 500, 610, 48, -1);
    zu.turn = 0.5;
    zu.eyes = Eyes::Smile;
    zu.mouth = Mouth::Beam;
    zu.blush = true;
    zu.farHand = {1.35, -2.0};
    zu.nearHand = {0.4, 1.2};
    zu.farArmInFront = true;
    drawPerson(c, friendLook(), zu);
    // The strip they tie together.
    cairo_rectangle(cr, 399, 252, 14, 46);
    fillOutlined(cr, rgb(255, 200, 215), kOutline, 1.5);
    petals(c, 155, 50, 0, 600);
    glow(c, 400, 200, 300, rgb(255, 180, 110), 0.18);
    vignette(c, 0.5);
}

// cg16: the empty grounds, sinking in mist that falls from a huge moon.
void paintMistNight(Canvas& c) {
    cairo_t* cr = c.cr();
    verticalFill(cr, 0, kH, {rgb(6, 10, 36), rgb(26, 36, 86), rgb(60, 70, 120)});
    stars(c, 161, 160, 260);
    moon(c, 400, 150, 120, 1.3);
    treeLine(c, 400, 140, rgb(20, 26, 60), 162);
    shrineFront(c, 300, 500, 390, 310, 0, rgb(60, 50, 60));
    torii(c, 400, 470, 0.85);
    stoneLantern(c, 180, 480, 0.7, false);
    stoneLantern(c, 620, 480, 0.7, false);
    mistFall(c, 400, 150, kH, 520, 0.6);
    mistBanks(c, 340, 620, rgb(236, 240, 255), 0.6, 163);
    vignette(c, 0.55);
}

// cg17: the moon in its halo of mist above the rooftops.
void paintMoonHalo(Canvas& c) {
    cairo_t* cr = c.cr();
    verticalFill(cr, 0, kH, {rgb(4, 8, 30), rgb(20, 30, 80), rgb(40, 50, 100)});
    stars(c, 171, 200, 500);
    glow(c, 400, 220, 330, rgb(150, 170, 240), 0.5);
    // The halo: a soft ring of light in the mist well outside the moon.
    cairo_pattern_t* halo = cairo_pattern_create_radial(400, 220, 170, 400, 220, 300);
    cairo_pattern_add_color_stop_rgba(halo, 0, 0.85, 0.9, 1, 0);
    cairo_pattern_add_color_stop_rgba(halo, 0.45, 0.85, 0.9, 1, 0.22);
    cairo_pattern_add_color_stop_rgba(halo, 0.6, 0.95, 0.85, 0.9, 0.12);
    cairo_pattern_add_color_stop_rgba(halo, 1, 0.85, 0.9, 1, 0);
    cairo_set_source(cr, halo);
    cairo_paint(cr);
    cairo_pattern_destroy(halo);
    moon(c, 400, 220, 140, 1.2);
    mistBanks(c, 160, 360, rgb(230, 236, 255), 0.3, 172);
    // Roofs with upturned eaves and treetops along the bottom edge only.
    treeLine(c, 540, 90, rgb(8, 10, 24), 173);
    for (auto [x, w] : {std::pair{170.0, 220.0}, {580.0, 280.0}}) {
        const double l = x - w / 2, r = x + w / 2;
        cairo_move_to(cr, l - 40, 520);
        cairo_curve_to(cr, l - 10, 522, l + 10, 500, l + 30, 470);
        cairo_line_to(cr, r - 30, 470);
        cairo_curve_to(cr, r - 10, 500, r + 10, 522, r + 40, 520);
        cairo_line_to(cr, r + 20, 530);
        cairo_line_to(cr, r + 20, kH);
        cairo_line_to(cr, l - 20, kH);
        cairo_line_to(cr, l - 20, 530);
        cairo_close_path(cr);
        setColour(cr, rgb(8, 10, 24));
        cairo_fill(cr);
    }
    vignette(c, 0.5);
}

// cg19: the empty pedestal at night, red wisps darting behind.
void paintEmptyPedestal(Canvas& c) {
    cairo_t* cr = c.cr();
    verticalFill(cr, 0, kH, {rgb(14, 14, 40), rgb(40, 34, 70), rgb(50, 40, 60)});
    stars(c, 193, 80, 200);
    glow(c, 120, 40, 200, rgb(140, 150, 220), 0.3);
    treeLine(c, 260, 180, rgb(20, 16, 36), 191);
    shrineFront(c, 320, 480, 260, 190, 0, rgb(60, 40, 50));
    groundPlane(c, 260, rgb(60, 56, 70), rgb(40, 36, 50));
    approach(c, 260, 450, 0.9, false, true, false);
    Rng rng(192);
    for (int i = 0; i < 6; ++i) {
        const double x = rng.range(80, 720), y = rng.range(120, 260);
        // A short trail behind each wisp.
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x - 30, y + 10, x - 60, y - 10, x - 90, y + 6);
        setColour(cr, rgb(255, 80, 60), 0.3);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        wisp(c, x, y, rng.range(5, 9), rgb(255, 70, 60));
    }
    grade(c, rgb(180, 170, 220), 0.35);
    vignette(c, 0.65);
}

}  // namespace orv::gen::stills
