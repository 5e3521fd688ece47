#include "Stills.h"

#include <cmath>
#include <numbers>

#include "Draw.h"
#include "Lettering.h"
#include "Noise.h"
#include "Palette.h"
#include "Portrait.h"
#include "StillScenery.h"

// The twenty story stills. The message window covers everything below y 390, so faces and what
// the story points at stay above it; each picture also has to read as a 200 x 150 thumbnail in
// the gallery, so every scene is built on a few large, clear shapes.
namespace orv::gen {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kW = 800, kH = 600;
const Rgb kOutline = rgb(52, 30, 36);

// The light of the hour: what the people's highlights and shadows take on.
struct Hour {
    Rgb light, shadeTint;
};
constexpr Hour kAfternoon{rgb(255, 244, 220), rgb(150, 110, 140)};
constexpr Hour kLamplight{rgb(255, 200, 130), rgb(110, 60, 80)};
constexpr Hour kMoonlight{rgb(200, 215, 255), rgb(50, 60, 130)};
constexpr Hour kDusk{rgb(255, 190, 140), rgb(110, 70, 120)};
constexpr Hour kDawn{rgb(255, 210, 180), rgb(130, 100, 150)};

Stance stance(const Hour& hour, double x, double ground, double size, int facing) {
    Stance s;
    s.x = x;
    s.ground = ground;
    s.size = size;
    s.facing = facing;
    s.light = hour.light;
    s.shadeTint = hour.shadeTint;
    return s;
}

void fillRect(cairo_t* cr, double x, double y, double w, double h, Rgb colour, double alpha = 1) {
    cairo_rectangle(cr, x, y, w, h);
    setColour(cr, colour, alpha);
    cairo_fill(cr);
}

void verticalFill(cairo_t* cr, double top, double bottom, const std::vector<Rgb>& stops) {
    cairo_pattern_t* g = linearGradient(0, top, 0, bottom, stops);
    cairo_rectangle(cr, 0, top, kW, bottom - top);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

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

// Paper talismans fanned in a hand.
void talismans(Canvas& c, Point hand, double size, double angle) {
    cairo_t* cr = c.cr();
    for (int i = -1; i <= 1; ++i) {
        cairo_save(cr);
        cairo_translate(cr, hand.x, hand.y);
        cairo_rotate(cr, angle + i * 0.38);
        cairo_rectangle(cr, -size * 0.13, -size * 1.05, size * 0.26, size * 0.95);
        fillOutlined(cr, kPaper, kOutline, 1.2);
        cairo_move_to(cr, 0, -size * 0.85);
        cairo_line_to(cr, 0, -size * 0.2);
        setColour(cr, kShrineRed);
        cairo_set_line_width(cr, size * 0.06);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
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

// Ground with grass tufts.
void grass(Canvas& c, double top, Rgb near, Rgb far, uint64_t seed) {
    groundPlane(c, top, near, far);
    cairo_t* cr = c.cr();
    Rng rng(seed);
    for (int i = 0; i < 160; ++i) {
        const double y = rng.range(top + 4, kH);
        const double x = rng.range(0, kW);
        const double h = 4 + (y - top) * 0.05;
        cairo_move_to(cr, x - h * 0.4, y);
        cairo_line_to(cr, x, y - h);
        cairo_line_to(cr, x + h * 0.4, y);
        setColour(cr, mix(far, near, static_cast<float>((y - top) / (kH - top))), 0.9);
        cairo_fill(cr);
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

    // The scroll, unrolled across the mats, with a hole eaten where the name should be.
    const double top = 318, bottom = 382, left = 170, right = 640;
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    fillOutlined(cr, rgb(225, 205, 160), kOutline, 2);
    Rng rng(41);
    for (double x = left + 18; x < right - 12; x += 16) {
        for (double y = top + 8; y < bottom - 10; y += 11) {
            if (std::abs(x - 400) < 34) continue;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + rng.range(-1, 1), y + rng.range(4, 8));
        }
    }
    setColour(cr, rgb(60, 40, 40), 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    std::vector<Point> hole;
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * kPi / 14;
        const double r = 1 + 0.25 * std::sin(i * 2.3);
        hole.push_back({static_cast<float>(400 + 24 * r * std::cos(a)),
                        static_cast<float>(350 + 22 * r * std::sin(a))});
    }
    smoothClosedPath(cr, hole);
    fillOutlined(cr, rgb(70, 55, 40), rgb(150, 110, 60), 2.5);
    for (double x : {left, right}) {
        roundedRectPath(cr, x - 9, top - 6, 18, bottom - top + 12, 6);
        fillOutlined(cr, rgb(120, 60, 40), kOutline, 2);
    }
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

// The long stone stair climbing to the tilted torii, with the heroine small at the top.
void stairway(Canvas& c, double topY, bool broom) {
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
    Stance yayoi = stance(kDusk, kW / 2 + 38, topY + 4, 22, -1);
    yayoi.nearHand = {0.2, 1.2};
    yayoi.farHand = {0.35, 1.3};
    yayoi.eyes = Eyes::Open;
    drawPerson(c, heroineLook(), yayoi);
    if (broom) {
        const Point h = handPoint(heroineLook(), yayoi, true);
        cairo_move_to(cr, h.x + 10, h.y - 40);
        cairo_line_to(cr, h.x - 8, h.y + 60);
        setColour(cr, rgb(140, 100, 60));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        cairo_move_to(cr, h.x - 8, h.y + 50);
        cairo_line_to(cr, h.x - 24, h.y + 84);
        cairo_line_to(cr, h.x + 6, h.y + 84);
        cairo_close_path(cr);
        fillOutlined(cr, rgb(190, 160, 90), kOutline, 1.2);
    }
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
    stairway(c, 250, true);
    vignette(c, 0.55);
}

// cg4: dawn after the battle; the two of them side by side on a stone.
void paintDawn(Canvas& c) {
    cairo_t* cr = c.cr();
    verticalFill(cr, 0, 320,
                 {rgb(90, 110, 180), rgb(200, 150, 190), rgb(255, 180, 150), rgb(255, 225, 150)});
    fillRect(cr, 0, 320, kW, kH - 320, rgb(255, 225, 150));
    glow(c, 560, 300, 360, rgb(255, 200, 120), 0.7);
    cairo_arc(cr, 560, 300, 34, 0, 2 * kPi);
    setColour(cr, rgb(255, 246, 220));
    cairo_fill(cr);
    cloudBank(c, 110, 44, rgb(255, 200, 200), 0.5, 42);
    cloudBank(c, 220, 28, rgb(255, 220, 180), 0.5, 43);
    hills(c, 318, 50, rgb(150, 110, 150), 44);
    hills(c, 345, 30, rgb(110, 86, 120), 45);
    grass(c, 350, rgb(60, 80, 56), rgb(140, 124, 116), 46);
    // The stone they sit on.
    smoothClosedPath(cr, {{200, 520}, {230, 420}, {330, 392}, {480, 396}, {570, 430}, {590, 520}});
    fillOutlined(cr, rgb(120, 110, 120), kOutline, 2.5);
    Stance yayoi = stance(kDawn, 345, 500, 52, 1);
    yayoi.posture = Posture::SitEdge;
    yayoi.fromBehind = true;
    yayoi.headTilt = -0.1;
    yayoi.nearHand = {-0.3, 1.3};
    yayoi.farHand = {0.3, 1.3};
    Stance zu = stance(kDawn, 445, 506, 50, 1);
    zu.posture = Posture::SitEdge;
    zu.fromBehind = true;
    zu.headTilt = -0.32;
    zu.lean = -0.12;
    zu.nearHand = {0, 1.4};
    zu.farHand = {0.1, 1.4};
    drawPerson(c, friendLook(), zu);
    drawPerson(c, heroineLook(), yayoi);
    // Rim light from the sunrise.
    glow(c, 560, 290, 160, rgb(255, 220, 170), 0.25);
    vignette(c, 0.45);
}

// cg5: the bare ancient cherry deep in the forest.
void paintBareCherry(Canvas& c) {
    cairo_t* cr = c.cr();
    verticalFill(cr, 0, kH, {rgb(60, 90, 80), rgb(110, 140, 110), rgb(70, 90, 70)});
    Rng rng(51);
    for (int i = 0; i < 14; ++i) {
        const double x = rng.range(0, kW), w = rng.range(14, 40);
        fillRect(cr, x, 0, w, kH, mix(rgb(50, 70, 60), rgb(90, 110, 90), rng.unit()), 0.8);
    }
    // Shafts of light through the canopy.
    for (int i = 0; i < 4; ++i) {
        const double x = 150 + i * 170;
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 60, 0);
        cairo_line_to(cr, x + 160, kH);
        cairo_line_to(cr, x + 60, kH);
        setColour(cr, rgb(240, 250, 210), 0.09);
        cairo_fill(cr);
    }
    grass(c, 360, rgb(50, 70, 45), rgb(90, 110, 80), 52);
    cherryTree(c, 430, 380, 1.0, 0, 53, rgb(90, 70, 66), 1.8);
    // Moss on the roots, and the two of them small at the foot.
    for (auto [x, y, w] : {std::tuple{350.0, 376.0, 40.0},
                           {470.0, 360.0, 24.0},
                           {520.0, 378.0, 34.0},
                           {410.0, 300.0, 14.0}}) {
        ellipsePath(cr, x, y, w, w * 0.3);
        setColour(cr, rgb(90, 130, 70), 0.9);
        cairo_fill(cr);
    }
    Stance yayoi = stance(kAfternoon, 352, 384, 9, 1);
    yayoi.nearHand = {0.9, 0.2};
    yayoi.farHand = {0.3, 1.3};
    drawPerson(c, heroineLook(), yayoi);
    Stance zu = stance(kAfternoon, 330, 387, 8.5, 1);
    zu.turn = 0.7;
    zu.nearHand = {0.2, 1.3};
    drawPerson(c, friendLook(), zu);
    grade(c, rgb(220, 255, 225), 0.25);
    vignette(c, 0.7);
}

// cg6: from behind, stepping into the glowing mist under the moon.
void paintIntoMist(Canvas& c) {
    cairo_t* cr = c.cr();
    verticalFill(cr, 0, kH, {rgb(8, 12, 40), rgb(30, 40, 90), rgb(70, 80, 130)});
    stars(c, 61, 140, 300);
    moon(c, 520, 120, 54, 1.2);
    hills(c, 330, 70, rgb(34, 40, 80), 62);
    treeLine(c, 380, 110, rgb(22, 26, 56), 63);
    mistBanks(c, 300, 600, rgb(230, 238, 255), 0.55, 64);
    glow(c, 520, 340, 380, rgb(170, 190, 255), 0.3);
    for (auto [x, y, r] : {std::tuple{560.0, 300.0, 9.0},
                           {640.0, 270.0, 7.0},
                           {470.0, 330.0, 6.0},
                           {700.0, 320.0, 8.0},
                           {610.0, 350.0, 5.0}})
        wisp(c, x, y, r, rgb(150, 200, 255));
    Stance yayoi = stance(kMoonlight, 230, 640, 62, 1);
    yayoi.fromBehind = true;
    yayoi.nearHand = {0.9, 0.2};
    yayoi.farHand = {-0.3, 1.1};
    drawPerson(c, heroineLook(), yayoi);
    talismans(c, handPoint(heroineLook(), yayoi, true), 46, 0.5);
    mistBanks(c, 480, 640, rgb(235, 240, 255), 0.5, 65);
    vignette(c, 0.6);
}

// cg7: at すず屋, her father does not know her.
void paintTeaHouse(Canvas& c) {
    cairo_t* cr = c.cr();
    verticalFill(cr, 0, kH, {rgb(150, 200, 240), rgb(220, 235, 245)});
    house(c, 400, 430, 860, 300, rgb(220, 200, 165), rgb(96, 84, 92), 0);
    // The shop's curtain with its name.
    fillRect(cr, 140, 150, 520, 96, rgb(40, 60, 110));
    for (double x = 140 + 130; x < 660; x += 130)
        fillRect(cr, x - 2, 180, 4, 66, rgb(220, 200, 165));
    TextStyle name;
    name.size = 52;
    name.colour = rgb(245, 240, 225);
    name.align = Align::Centre;
    label(c, "すず屋", 400, 160, name);
    fillRect(cr, 0, 430, kW, 170, rgb(180, 165, 140));
    // A red bench with a parasol at the side.
    fillRect(cr, 600, 360, 200, 18, rgb(200, 50, 50));
    cairo_move_to(cr, 700, 60);
    cairo_line_to(cr, 700, 360);
    setColour(cr, rgb(90, 60, 40));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_move_to(cr, 560, 130);
    cairo_curve_to(cr, 620, 40, 780, 40, 840, 130);
    cairo_close_path(cr);
    fillOutlined(cr, rgb(215, 55, 55), kOutline, 2);

    Stance father = stance(kAfternoon, 470, 520, 46, -1);
    father.turn = 0.3;
    father.eyes = Eyes::Blank;
    father.mouth = Mouth::Smile;
    father.farHand = {0.55, 0.8};
    father.farArmInFront = true;
    father.nearHand = {0.1, 1.5};
    drawPerson(c, teaMasterLook(), father);
    const Point skewerHand = handPoint(teaMasterLook(), father, false);
    cairo_move_to(cr, skewerHand.x, skewerHand.y + 8);
    cairo_line_to(cr, skewerHand.x - 10, skewerHand.y - 50);
    setColour(cr, rgb(210, 180, 120));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, skewerHand.x - 4 - i * 2, skewerHand.y - 16 - i * 13, 7, 0, 2 * kPi);
        fillOutlined(cr, rgb(175, 110, 60), kOutline, 1.2);
    }
    Stance zu = stance(kAfternoon, 250, 640, 60, 1);
    zu.turn = 0.55;
    zu.mouth = Mouth::Wobble;
    zu.lookAt = {0.5, -0.2};
    zu.nearHand = {0.5, 1.1};
    zu.farHand = {-0.1, 1.05};
    zu.farArmInFront = true;
    drawPerson(c, friendLook(), zu);
    vignette(c, 0.4);
}

// A village street running away toward the hills, houses on both sides.
void villageStreet(Canvas& c, Rgb wall, Rgb roof, double windowLight) {
    cairo_t* cr = c.cr();
    fillRect(cr, 0, 330, kW, 270, mix(wall, rgb(60, 50, 60), 0.5f));
    cairo_move_to(cr, 330, 330);
    cairo_line_to(cr, 470, 330);
    cairo_line_to(cr, 900, kH);
    cairo_line_to(cr, -100, kH);
    cairo_close_path(cr);
    setColour(cr, mix(wall, rgb(120, 100, 90), 0.6f));
    cairo_fill(cr);
    for (int i = 3; i >= 0; --i) {
        const double k = 0.45 + i * 0.28;
        house(c, 230 - i * 70, 330 + i * 40, 180 * k, 110 * k, wall, roof, windowLight);
        house(c, 570 + i * 70, 330 + i * 40, 180 * k, 110 * k, wall, roof, windowLight);
    }
}

// cg8: villagers drifting in their sleep through the misty dusk.
void paintSleepwalkers(Canvas& c) {
    cairo_t* cr = c.cr();
    verticalFill(cr, 0, 340, {rgb(70, 60, 120), rgb(200, 110, 120), rgb(250, 180, 120)});
    hills(c, 330, 60, rgb(110, 80, 120), 81);
    villageStreet(c, rgb(170, 140, 140), rgb(70, 60, 80), 0.6);
    mistBanks(c, 280, 460, rgb(240, 220, 240), 0.35, 82);
    struct Walker {
        double x, ground, size;
        int facing, look;
    };
    for (const Walker& w :
         {Walker{380, 360, 16, 1, 0}, Walker{440, 372, 18, -1, 2}, Walker{330, 392, 22, 1, 1},
          Walker{505, 440, 34, 1, 0}, Walker{250, 470, 36, 1, 2}}) {
        Stance s = stance(kDusk, w.x, w.ground, w.size, w.facing);
        s.eyes = Eyes::Half;
        s.mouth = Mouth::Neutral;
        s.nearHand = {0.2, 1.5};
        s.farHand = {-0.1, 1.6};
        s.headTilt = 0.12;
        drawPerson(c, villagerLook(w.look), s);
    }
    Stance yayoi = stance(kDusk, 630, 660, 62, -1);
    yayoi.turn = 0.7;
    yayoi.lean = 0.15;
    yayoi.mouth = Mouth::Beam;
    yayoi.lookAt = {0.8, 0};
    yayoi.farHand = {1.2, 0.3};
    yayoi.nearHand = {0.3, 1.3};
    yayoi.farArmInFront = true;
    drawPerson(c, heroineLook(), yayoi);
    mistBanks(c, 420, 620, rgb(245, 225, 240), 0.35, 83);
    vignette(c, 0.55);
}

// A fox-fire ring or scatter of blue flames.
void foxFires(Canvas& c, double cx, double cy, double rx, double ry, int count, double size) {
    for (int i = 0; i < count; ++i) {
        const double a = i * 2 * kPi / count + 0.3;
        wisp(c, cx + rx * std::cos(a), cy + ry * std::sin(a),
             size * (0.8 + 0.3 * std::sin(i * 2.7)), rgb(90, 160, 255));
    }
}

// cg9: 木の葉 before her little Inari shrine.
void paintFoxShrine(Canvas& c) {
    cairo_t* cr = c.cr();
    verticalFill(cr, 0, kH, {rgb(30, 40, 90), rgb(80, 80, 140), rgb(180, 120, 140)});
    treeLine(c, 300, 160, rgb(30, 40, 60), 91);
    grass(c, 380, rgb(40, 40, 56), rgb(84, 80, 100), 92);
    glow(c, 590, 390, 220, rgb(255, 150, 70), 0.25);
    // The little red shrine on its stone base, lit inside, a rope across its front.
    auto stone = [&](double x, double y, double w, double h) {
        celShape(
            cr, [&] { cairo_rectangle(cr, x, y, w, h); }, rgb(130, 125, 135), rgb(80, 78, 95), -6,
            0, kOutline, 2);
    };
    stone(480, 330, 220, 50);
    stone(500, 290, 180, 40);
    celShape(
        cr, [&] { cairo_rectangle(cr, 515, 170, 150, 120); }, rgb(205, 50, 40), rgb(140, 30, 35),
        -8, 0, kOutline, 2.5);
    fillRect(cr, 535, 190, 110, 90, rgb(255, 215, 150));
    glow(c, 590, 235, 140, rgb(255, 170, 80), 0.45);
    for (double x = 535; x <= 645; x += 22) fillRect(cr, x - 2, 190, 4, 90, rgb(150, 40, 35));
    for (double y = 190; y <= 280; y += 30) fillRect(cr, 535, y - 2, 110, 4, rgb(150, 40, 35));
    cairo_move_to(cr, 470, 180);
    cairo_curve_to(cr, 520, 160, 545, 120, 590, 92);
    cairo_curve_to(cr, 635, 120, 660, 160, 710, 180);
    cairo_close_path(cr);
    fillOutlined(cr, rgb(70, 60, 76), kOutline, 2.5);
    shimenawa(c, {{512, 186}, {560, 200}, {620, 200}, {668, 186}}, 8, true);
    // A row of small torii running off along the path.
    for (int i = 4; i >= 0; --i) torii(c, 90 + i * 58, 400 - i * 14, 0.7 - i * 0.09);
    Stance fox = stance(kMoonlight, 380, 590, 62, 1);
    fox.turn = 0.25;
    fox.mouth = Mouth::Neutral;
    fox.eyes = Eyes::Open;
    fox.headTilt = -0.08;
    fox.nearHand = {0.8, 0.95};
    fox.farHand = {-0.75, 0.95};
    fox.farArmInFront = true;
    drawPerson(c, foxLook(), fox);
    foxFires(c, 390, 240, 230, 110, 8, 11);
    vignette(c, 0.6);
}

// cg10: the night square; fox-fires round 弥生, ｚｕ running in.
void paintFoxFireRing(Canvas& c) {
    cairo_t* cr = c.cr();
    verticalFill(cr, 0, 340, {rgb(10, 14, 40), rgb(30, 40, 80)});
    stars(c, 101, 100, 300);
    moon(c, 650, 90, 30, 0.8);
    villageStreet(c, rgb(80, 80, 110), rgb(30, 30, 50), 0.5);
    for (auto [x, ground, size, facing, look] : {std::tuple{150.0, 470.0, 36.0, 1, 1},
                                                 {690.0, 480.0, 38.0, -1, 0},
                                                 {600.0, 420.0, 28.0, -1, 2},
                                                 {220.0, 410.0, 26.0, 1, 0}}) {
        Stance s = stance(kMoonlight, x, ground, size, facing);
        s.eyes = Eyes::Half;
        s.mouth = Mouth::Neutral;
        s.nearHand = {0.6, 1.0};
        s.farHand = {0.5, 1.1};
        s.lean = 0.12;
        drawPerson(c, villagerLook(look), s);
    }
    grade(c, rgb(120, 140, 220), 0.4);
    Stance yayoi = stance(kMoonlight, 430, 580, 52, -1);
    yayoi.turn = 0.3;
    yayoi.mouth = Mouth::Neutral;
    yayoi.nearHand = {0.9, 0.4};
    yayoi.farHand = {-0.6, 0.9};
    drawPerson(c, heroineLook(), yayoi);
    talismans(c, handPoint(heroineLook(), yayoi, true), 40, -0.4);
    foxFires(c, 430, 330, 190, 55, 11, 10);
    Stance zu = stance(kMoonlight, 80, 620, 50, 1);
    zu.turn = 0.6;
    zu.lean = 0.25;
    zu.mouth = Mouth::Beam;
    zu.farHand = {0.45, -1.5};
    zu.farArmInFront = true;
    zu.nearHand = {-0.6, 0.9};
    drawPerson(c, friendLook(), zu);
    talismans(c, handPoint(friendLook(), zu, false), 36, 0.3);
    vignette(c, 0.6);
}

// cg11: the boulder bound in rope at the barrier ruins, 千引 on top.
void paintBoulder(Canvas& c) {
    cairo_t* cr = c.cr();
    verticalFill(cr, 0, kH,
                 {rgb(60, 50, 110), rgb(220, 100, 90), rgb(255, 170, 90), rgb(255, 210, 140)});
    glow(c, 620, 300, 260, rgb(255, 190, 100), 0.6);
    cloudBank(c, 160, 40, rgb(255, 150, 130), 0.5, 111);
    hills(c, 300, 120, rgb(120, 70, 100), 112);
    hills(c, 360, 70, rgb(80, 50, 80), 113);
    groundPlane(c, 380, rgb(70, 50, 60), rgb(110, 80, 90));
    // The broken gateposts of the old barrier station.
    for (auto [x, h, tilt] :
         {std::tuple{90.0, 250.0, -0.08}, {170.0, 160.0, 0.1}, {700.0, 220.0, 0.06}}) {
        cairo_save(cr);
        cairo_translate(cr, x, 420);
        cairo_rotate(cr, tilt);
        polygonPath(cr, {{-12, 0},
                         {12, 0},
                         {12, static_cast<float>(-h)},
                         {0, static_cast<float>(-h - 14)},
                         {-12, static_cast<float>(-h + 6)}});
        fillOutlined(cr, rgb(80, 60, 55), kOutline, 2);
        cairo_restore(cr);
    }
    // The boulder.
    auto rock = [&] {
        smoothClosedPath(
            cr,
            {{220, 400}, {205, 300}, {262, 218}, {400, 188}, {538, 215}, {600, 300}, {585, 400}});
    };
    celShape(cr, rock, rgb(150, 130, 140), rgb(90, 75, 95), -24, -10, kOutline, 3);
    // Cracks and moss on the stone.
    cairo_move_to(cr, 300, 280);
    cairo_line_to(cr, 320, 310);
    cairo_line_to(cr, 310, 340);
    cairo_move_to(cr, 520, 290);
    cairo_line_to(cr, 540, 330);
    cairo_move_to(cr, 440, 350);
    cairo_line_to(cr, 470, 380);
    setColour(cr, rgb(80, 65, 80));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (auto [x, y] : {std::pair{285.0, 226.0}, {470.0, 198.0}, {565.0, 262.0}}) {
        ellipsePath(cr, x, y, 26, 8, 0.2);
        setColour(cr, rgb(110, 130, 70), 0.9);
        cairo_fill(cr);
    }
    shimenawa(c, {{208, 300}, {300, 326}, {400, 334}, {500, 326}, {598, 300}}, 22, true);
    Stance guardian = stance(kDusk, 400, 196, 25, -1);
    guardian.turn = 0.25;
    guardian.mouth = Mouth::Neutral;
    guardian.nearHand = {0.7, 0.9};
    guardian.farHand = {-0.3, 1.4};
    drawPerson(c, passGuardianLook(), guardian);
    const Point hand = handPoint(passGuardianLook(), guardian, true);
    shimenawa(c, {{hand.x, hand.y}, {hand.x + 30, hand.y + 40}, {505, 325}}, 10, false);
    snake(c, {{250, 372}, {215, 384}, {180, 372}, {140, 386}}, 12);
    snake(c, {{560, 370}, {600, 384}, {640, 372}, {690, 386}}, 13);
    snake(c, {{420, 378}, {390, 390}, {350, 382}, {320, 394}}, 10);
    vignette(c, 0.5);
}

// cg12: the summit; the mist falls from the moon and ｚｕ does not know her.
void paintSummit(Canvas& c) {
    cairo_t* cr = c.cr();
    verticalFill(cr, 0, kH, {rgb(6, 10, 40), rgb(24, 34, 90), rgb(50, 60, 110)});
    stars(c, 121, 120, 300);
    moon(c, 400, 130, 150, 1.3);
    mistFall(c, 400, 140, kH, 460, 0.45);
    hills(c, 420, 40, rgb(30, 40, 80), 122);
    // The mossy foundation stone behind them.
    roundedRectPath(cr, 470, 300, 220, 120, 18);
    fillOutlined(cr, rgb(90, 95, 110), kOutline, 2.5);
    for (int i = 0; i < 5; ++i) {
        ellipsePath(cr, 500 + i * 40, 304, 30, 10);
        setColour(cr, rgb(80, 130, 90));
        cairo_fill(cr);
    }
    Stance zu = stance(kMoonlight, 330, 500, 52, 1);
    zu.posture = Posture::Kneel;
    zu.turn = 0.5;
    zu.lean = -0.15;
    zu.headTilt = -0.2;
    zu.eyes = Eyes::Tearful;
    zu.mouth = Mouth::Neutral;
    zu.lookAt = {0.7, -0.9};
    zu.nearHand = {0.1, 1.3};
    zu.farHand = {-0.2, 1.3};
    drawPerson(c, friendLook(), zu);
    Stance yayoi = stance(kMoonlight, 470, 480, 56, -1);
    yayoi.posture = Posture::Kneel;
    yayoi.turn = 0.6;
    yayoi.lean = 0.3;
    yayoi.headTilt = 0.15;
    yayoi.eyes = Eyes::Tearful;
    yayoi.mouth = Mouth::Wobble;
    yayoi.lookAt = {0.8, 0.5};
    yayoi.nearHand = {1.35, 0.5};
    yayoi.farHand = {1.1, 0.2};
    yayoi.farArmInFront = true;
    drawPerson(c, heroineLook(), yayoi);
    mistBanks(c, 420, 620, rgb(230, 236, 255), 0.5, 123);
    vignette(c, 0.6);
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

// cg13: homecoming; 千代 welcomes 弥生 back at evening.
void paintHomecoming(Canvas& c) {
    cairo_t* cr = c.cr();
    verticalFill(cr, 0, 240, {rgb(80, 80, 150), rgb(230, 140, 130), rgb(255, 200, 140)});
    glow(c, 420, 230, 260, rgb(255, 190, 120), 0.5);
    hills(c, 230, 40, rgb(150, 100, 130), 132);
    treeLine(c, 240, 110, rgb(80, 56, 84), 131);
    groundPlane(c, 240, rgb(130, 100, 96), rgb(160, 130, 124));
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
    Stance chiyo = stance(kDusk, 170, 500, 46, 1);
    chiyo.posture = Posture::SitEdge;
    chiyo.turn = 0.5;
    chiyo.eyes = Eyes::Smile;
    chiyo.mouth = Mouth::Smile;
    chiyo.nearHand = {0.5, 1.0};
    chiyo.farHand = {0.3, 1.0};
    chiyo.farArmInFront = true;
    drawPerson(c, grandmotherLook(), chiyo);
    Stance yayoi = stance(kDusk, 520, 630, 56, -1);
    yayoi.turn = 0.45;
    yayoi.mouth = Mouth::Smile;
    yayoi.blush = true;
    yayoi.nearHand = {0.3, 1.5};
    yayoi.farHand = {-0.3, 1.5};
    drawPerson(c, heroineLook(), yayoi);
    glow(c, 180, 300, 260, rgb(255, 170, 90), 0.2);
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

// cg18: the country road in the morning, mist lying in the hollows.
void paintRoad(Canvas& c) {
    cairo_t* cr = c.cr();
    verticalFill(cr, 0, 260, {rgb(110, 160, 225), rgb(200, 220, 235), rgb(255, 236, 205)});
    glow(c, 620, 150, 300, rgb(255, 230, 180), 0.4);
    cloudBank(c, 80, 36, rgb(255, 255, 255), 0.6, 181);
    // Birds far off.
    for (auto [x, y] : {std::pair{230.0, 90.0}, {255.0, 104.0}, {280.0, 84.0}}) {
        cairo_move_to(cr, x - 7, y - 3);
        cairo_curve_to(cr, x - 4, y - 5, x - 1, y - 3, x, y);
        cairo_curve_to(cr, x + 1, y - 3, x + 4, y - 5, x + 7, y - 3);
    }
    setColour(cr, rgb(70, 70, 90));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    hills(c, 230, 80, rgb(140, 160, 190), 182);
    hills(c, 262, 50, rgb(110, 150, 140), 183);
    mistBanks(c, 240, 290, rgb(255, 255, 255), 0.35, 186);
    // Rolling fields: each ridge darker as it nears, with mist lying in the hollows between.
    const Rgb fields[] = {rgb(130, 170, 100), rgb(110, 160, 80), rgb(95, 145, 70),
                          rgb(80, 130, 60)};
    for (int i = 0; i < 4; ++i) {
        const double y = 280 + i * 40;
        hills(c, y + 20, 26, fields[i], 187 + i);
        mistBanks(c, y - 6, y + 30, rgb(255, 255, 255), 0.13, 190 + i);
    }
    // The road winding away toward the hills.
    cairo_move_to(cr, 395, 262);
    cairo_curve_to(cr, 330, 320, 520, 380, 720, kH);
    cairo_line_to(cr, 230, kH);
    cairo_curve_to(cr, 380, 400, 300, 320, 385, 262);
    cairo_close_path(cr);
    cairo_pattern_t* g = linearGradient(0, 262, 0, kH, {rgb(225, 210, 175), rgb(190, 165, 120)});
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    pineTree(c, 110, 400, 1.2, rgb(50, 90, 70));
    pineTree(c, 640, 320, 0.6, rgb(60, 100, 80));
    // A little stone jizo by the roadside with a red bib.
    cairo_save(cr);
    cairo_translate(cr, 560, 380);
    roundedRectPath(cr, -12, -34, 24, 34, 10);
    fillOutlined(cr, rgb(160, 158, 150), kOutline, 1.5);
    cairo_arc(cr, 0, -40, 10, 0, 2 * kPi);
    fillOutlined(cr, rgb(170, 168, 160), kOutline, 1.5);
    polygonPath(cr, {{-12, -30}, {12, -30}, {0, -16}});
    fillOutlined(cr, rgb(210, 50, 50), kOutline, 1.2);
    cairo_restore(cr);
    vignette(c, 0.35);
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

using Painter = void (*)(Canvas&);
constexpr Painter kPainters[kStillCount] = {
    paintVerandaDumplings,
    paintScroll,
    paintForgottenName,
    paintStairway,
    paintDawn,
    paintBareCherry,
    paintIntoMist,
    paintTeaHouse,
    paintSleepwalkers,
    paintFoxShrine,
    paintFoxFireRing,
    paintBoulder,
    paintSummit,
    paintHomecoming,
    paintGoddessOnTorii,
    paintFestival,
    paintMistNight,
    paintMoonHalo,
    paintRoad,
    paintEmptyPedestal,
};

}  // namespace

void paintStill(Canvas& c, int, int still) {
    c.clear(rgb(0, 0, 0));
    kPainters[still](c);
}

}  // namespace orv::gen
