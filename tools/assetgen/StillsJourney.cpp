/*
 * Paints the ten journey stills with cairo, one function per picture, on the 800 x 600 canvas.
 * Later strokes cover earlier ones, so the order of calls decides what stands in front: broadly
 * sky, land and buildings, then any people, with a vignette at the end. Where a hand holds
 * something, its Stance is filled in completely first, because handPoint is asked with the same
 * look and stance that drawPerson used. The helpers for talismans, grass, the village street and
 * fox-fires are each shared by more than one scene, and fixed seeds drive the scattered detail.
 */
#include "StillScenes.h"

#include <cmath>
#include <tuple>

#include "Lettering.h"
#include "Noise.h"
#include "Palette.h"
#include "StillScenery.h"

// The stills of the journey: dawn after each night, the forest, the village, the pass, the
// summit and the road between them.
namespace orv::gen::stills {

namespace {

// Paper talismans fanned in a hand.
void talismans(Canvas& c, Point hand, double size, double angle) {
    cairo_t* cr = c.cr();
    for (int i = -1; i <= 1; ++i) {
        // Saving and restoring round each slip keeps the turns from adding up, and also puts back
        // the line width and colour set inside.
        cairo_save(cr);
        cairo_translate(cr, hand.x, hand.y);
        // The slips turn about the hand, 0.38 radians apart: an angle of 0.5 gives 0.12, 0.5 and
        // 0.88.
        cairo_rotate(cr, angle + i * 0.38);
        // Up is negative y here, so the slip runs from 0.1 to 1.05 sizes away from the hand and
        // leaves a small gap at the fingers.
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

// Ground with grass tufts.
void grass(Canvas& c, double top, Rgb near, Rgb far, uint64_t seed) {
    groundPlane(c, top, near, far);
    cairo_t* cr = c.cr();
    Rng rng(seed);
    for (int i = 0; i < 160; ++i) {
        // Each tuft takes two draws, y and then x; adding or swapping a draw moves the tufts for a
        // given seed. Starting 4 below the top keeps the tips of the farthest blades about level
        // with the ground's edge.
        const double y = rng.range(top + 4, kH);
        const double x = rng.range(0, kW);
        // Blades grow toward the viewer: with top 350 they are about 4 high at the far edge and
        // 16.5 at y 600.
        const double h = 4 + (y - top) * 0.05;
        cairo_move_to(cr, x - h * 0.4, y);
        cairo_line_to(cr, x, y - h);
        cairo_line_to(cr, x + h * 0.4, y);
        // The fraction runs from nearly 0 at the far edge to 1 at the bottom of the canvas, so the
        // tufts shift from the far colour to the near one as the ground does.
        setColour(cr, mix(far, near, static_cast<float>((y - top) / (kH - top))), 0.9);
        cairo_fill(cr);
    }
}

// A village street running away toward the hills, houses on both sides.
void villageStreet(Canvas& c, Rgb wall, Rgb roof, double windowLight) {
    cairo_t* cr = c.cr();
    fillRect(cr, 0, 330, kW, 270, mix(wall, rgb(60, 50, 60), 0.5f));
    // The roadway is 140 wide at y 330 and 1000 wide at the bottom, running 100 past the canvas on
    // both sides so that its lower corners stay out of the picture.
    cairo_move_to(cr, 330, 330);
    cairo_line_to(cr, 470, 330);
    cairo_line_to(cr, 900, kH);
    cairo_line_to(cr, -100, kH);
    cairo_close_path(cr);
    setColour(cr, mix(wall, rgb(120, 100, 90), 0.6f));
    cairo_fill(cr);
    for (int i = 3; i >= 0; --i) {
        // k scales a pair of houses with distance: the far pair (i = 0) is 81 wide at x 230 and
        // 570, the near pair (i = 3) about 232 wide at x 20 and 780. The two x values add up to
        // 800, which keeps the street symmetrical about the middle.
        const double k = 0.45 + i * 0.28;
        house(c, 230 - i * 70, 330 + i * 40, 180 * k, 110 * k, wall, roof, windowLight);
        house(c, 570 + i * 70, 330 + i * 40, 180 * k, 110 * k, wall, roof, windowLight);
    }
}

// A fox-fire ring or scatter of blue flames.
void foxFires(Canvas& c, double cx, double cy, double rx, double ry, int count, double size) {
    for (int i = 0; i < count; ++i) {
        // Spaces the flames evenly round the ellipse, turned by 0.3 radians. The product is
        // already a double when it is divided by count, so no fraction is lost, and a count of 0
        // skips the loop before any division. The sine in the size below varies the flames between
        // 0.5 and 1.1 times `size`.
        const double a = i * 2 * kPi / count + 0.3;
        wisp(c, cx + rx * std::cos(a), cy + ry * std::sin(a),
             size * (0.8 + 0.3 * std::sin(i * 2.7)), rgb(90, 160, 255));
    }
}

}  // namespace

// cg4: dawn after the battle; the two of them side by side on a stone, ｚｕ worn out and dozing
// against 弥生's shoulder (every night of the journey ends like this).
void paintDawn(Canvas& c) {
    cairo_t* cr = c.cr();
    verticalFill(cr, 0, 320,
                 {rgb(90, 110, 180), rgb(200, 150, 190), rgb(255, 180, 150), rgb(255, 225, 150)});
    // Carries the gradient's last colour on down from y 320, so no seam shows behind the hills.
    fillRect(cr, 0, 320, kW, kH - 320, rgb(255, 225, 150));
    // The glow goes down before the sun's disc, on the same centre, so the disc keeps a crisp
    // edge.
    glow(c, 560, 300, 360, rgb(255, 200, 120), 0.7);
    cairo_arc(cr, 560, 300, 34, 0, 2 * kPi);
    setColour(cr, rgb(255, 246, 220));
    cairo_fill(cr);
    cloudBank(c, 110, 44, rgb(255, 200, 200), 0.5, 42);
    cloudBank(c, 220, 28, rgb(255, 220, 180), 0.5, 43);
    // The second ridge has a lower base, less height and a darker colour, which makes it read as
    // the nearer one.
    hills(c, 318, 50, rgb(150, 110, 150), 44);
    hills(c, 345, 30, rgb(110, 86, 120), 45);
    grass(c, 350, rgb(60, 80, 56), rgb(140, 124, 116), 46);
    // The stone they sit on.
    smoothClosedPath(cr, {{200, 520}, {230, 420}, {330, 392}, {480, 396}, {570, 430}, {590, 520}});
    // Fills the stone before the figures are drawn, so that they sit over it.
    fillOutlined(cr, rgb(120, 110, 120), kOutline, 2.5);
    Stance yayoi = stance(kDawn, 345, 500, 52, 1);
    yayoi.posture = Posture::SitEdge;
    yayoi.fromBehind = true;
    yayoi.headTilt = -0.1;
    yayoi.nearHand = {-0.3, 1.3};
    yayoi.farHand = {0.3, 1.3};
    Stance zu = stance(kDawn, 418, 506, 50, 1);
    zu.posture = Posture::SitEdge;
    zu.fromBehind = true;
    // The strong tilt and lean belong together: they bring ｚｕ's head over toward 弥生, who sits 73
    // to the left.
    zu.headTilt = -0.55;
    zu.lean = -0.3;
    zu.nearHand = {0, 1.4};
    zu.farHand = {0.1, 1.4};
    // ｚｕ has to come first: 弥生 is painted over her where they overlap, which puts the sleeping
    // head behind the shoulder.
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
        // A trunk takes three draws in a fixed order: x, width, then the shade in the next line.
        // The trunks run the full height of the canvas; the grass painted later hides their feet.
        const double x = rng.range(0, kW), w = rng.range(14, 40);
        fillRect(cr, x, 0, w, kH, mix(rgb(50, 70, 60), rgb(90, 110, 90), rng.unit()), 0.8);
    }
    // Shafts of light through the canopy.
    for (int i = 0; i < 4; ++i) {
        // The shafts start at x 150, 320, 490 and 660 and slant 100 to the right on their way
        // down. They are drawn before the grass, so the light stays behind the ground.
        const double x = 150 + i * 170;
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 60, 0);
        cairo_line_to(cr, x + 160, kH);
        cairo_line_to(cr, x + 60, kH);
        setColour(cr, rgb(240, 250, 210), 0.09);
        cairo_fill(cr);
    }
    grass(c, 360, rgb(50, 70, 45), rgb(90, 110, 80), 52);
    // Bloom 0 leaves only tight buds, and the girth of 1.8 thickens the trunk beyond the default
    // of 1.
    cherryTree(c, 430, 380, 1.0, 0, 53, rgb(90, 70, 66), 1.8);
    // Moss on the roots, and the two of them small at the foot.
    for (auto [x, y, w] : {std::tuple{350.0, 376.0, 40.0},
                           {470.0, 360.0, 24.0},
                           {520.0, 378.0, 34.0},
                           {410.0, 300.0, 14.0}}) {
        // The patches are flattened to three tenths of their width. The one at y 300 lies well
        // above the tree's ground line of 380, so it sits on the trunk and not the roots.
        ellipsePath(cr, x, y, w, w * 0.3);
        setColour(cr, rgb(90, 130, 70), 0.9);
        cairo_fill(cr);
    }
    // At size 9, against 52 to 62 for 弥生 in the other journey scenes, the figure shows how huge
    // the tree is.
    Stance yayoi = stance(kAfternoon, 352, 384, 9, 1);
    yayoi.nearHand = {0.9, 0.2};
    yayoi.farHand = {0.3, 1.3};
    drawPerson(c, heroineLook(), yayoi);
    Stance zu = stance(kAfternoon, 330, 387, 8.5, 1);
    zu.turn = 0.7;
    zu.nearHand = {0.2, 1.3};
    drawPerson(c, friendLook(), zu);
    // The tint multiplies everything already painted, so it comes after the figures to give them
    // the same green forest light.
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
    // This first mist lies behind 弥生; a second layer after her covers the lower part of the
    // picture, so she stands inside the mist and not in front of it.
    mistBanks(c, 300, 600, rgb(230, 238, 255), 0.55, 64);
    glow(c, 520, 340, 380, rgb(170, 190, 255), 0.3);
    for (auto [x, y, r] : {std::tuple{560.0, 300.0, 9.0},
                           {640.0, 270.0, 7.0},
                           {470.0, 330.0, 6.0},
                           {700.0, 320.0, 8.0},
                           {610.0, 350.0, 5.0}})
        wisp(c, x, y, r, rgb(150, 200, 255));
    // A ground line of 640 is below the canvas, so the picture cuts her off before the feet and
    // she reads as close to the viewer.
    Stance yayoi = stance(kMoonlight, 230, 640, 62, 1);
    yayoi.fromBehind = true;
    yayoi.nearHand = {0.9, 0.2};
    yayoi.farHand = {-0.3, 1.1};
    drawPerson(c, heroineLook(), yayoi);
    // The final true picks the near hand, the one stretched forward at {0.9, 0.2}. Changing the
    // stance after drawPerson would leave the talismans hanging away from the hand.
    talismans(c, handPoint(heroineLook(), yayoi, true), 46, 0.5);
    mistBanks(c, 480, 640, rgb(235, 240, 255), 0.5, 65);
    vignette(c, 0.6);
}

// cg7: at すず屋, her father does not know her.
void paintTeaHouse(Canvas& c) {
    cairo_t* cr = c.cr();
    verticalFill(cr, 0, kH, {rgb(150, 200, 240), rgb(220, 235, 245)});
    // At 860 wide on an 800 canvas the shop front runs off both sides, so only its face fills the
    // picture.
    house(c, 400, 430, 860, 300, rgb(220, 200, 165), rgb(96, 84, 92), 0);
    // The shop's curtain with its name.
    fillRect(cr, 140, 150, 520, 96, rgb(40, 60, 110));
    // Cuts slits at x 270, 400 and 530, which makes four panels of 130. They start 30 below the
    // curtain's top, so the cloth stays joined there, and being in the wall's colour they look
    // open.
    for (double x = 140 + 130; x < 660; x += 130)
        fillRect(cr, x - 2, 180, 4, 66, rgb(220, 200, 165));
    TextStyle name;
    name.size = 52;
    name.colour = rgb(245, 240, 225);
    name.align = Align::Centre;
    // The name goes on after the slits, or the one at x 400 would cut through the middle of the
    // lettering.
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
    // The blank eyes above a friendly smile carry the scene: he is kind to her as to a stranger.
    father.eyes = Eyes::Blank;
    father.mouth = Mouth::Smile;
    father.farHand = {0.55, 0.8};
    father.farArmInFront = true;
    father.nearHand = {0.1, 1.5};
    drawPerson(c, teaMasterLook(), father);
    // False picks the far hand, which farArmInFront brings before the body, so the skewer can be
    // painted over the finished figure.
    const Point skewerHand = handPoint(teaMasterLook(), father, false);
    cairo_move_to(cr, skewerHand.x, skewerHand.y + 8);
    cairo_line_to(cr, skewerHand.x - 10, skewerHand.y - 50);
    setColour(cr, rgb(210, 180, 120));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        // The dumplings follow the slant of the stick: at 16, 29 and 42 above the hand they shift
        // 4, 6 and 8 to the left, close to the stick's own 10 in 58. Steps of 13 against a width
        // of 14 make them just touch.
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

// cg8: villagers drifting in their sleep through the misty dusk.
void paintSleepwalkers(Canvas& c) {
    cairo_t* cr = c.cr();
    // The sky may stop at 340 because villageStreet fills everything from 330 down.
    verticalFill(cr, 0, 340, {rgb(70, 60, 120), rgb(200, 110, 120), rgb(250, 180, 120)});
    hills(c, 330, 60, rgb(110, 80, 120), 81);
    villageStreet(c, rgb(170, 140, 140), rgb(70, 60, 80), 0.6);
    mistBanks(c, 280, 460, rgb(240, 220, 240), 0.35, 82);
    struct Walker {
        double x, ground, size;
        int facing, look;
    };
    // Listed from the far end of the street to the near one, with ground lines from 360 to 470 and
    // sizes from 16 to 36, so nearer walkers are painted over farther ones. Keep that order when
    // adding one.
    for (const Walker& w :
         {Walker{380, 360, 16, 1, 0}, Walker{440, 372, 18, -1, 2}, Walker{330, 392, 22, 1, 1},
          Walker{505, 440, 34, 1, 0}, Walker{250, 470, 36, 1, 2}}) {
        Stance s = stance(kDusk, w.x, w.ground, w.size, w.facing);
        // Half-closed eyes, hanging hands and a tilted head make them sleepwalkers; villagerLook
        // only chooses who each one is.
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
    // The last mist is painted over the villagers and 弥生 alike, which ties her into the same haze.
    mistBanks(c, 420, 620, rgb(245, 225, 240), 0.35, 83);
    vignette(c, 0.55);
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
    // The two steps, the shrine box and the roof's peak are all centred on x 590. The lower step
    // ends at y 380, where the grass begins, and the box ends at y 290, where the upper step
    // starts.
    stone(480, 330, 220, 50);
    stone(500, 290, 180, 40);
    celShape(
        cr, [&] { cairo_rectangle(cr, 515, 170, 150, 120); }, rgb(205, 50, 40), rgb(140, 30, 35),
        -8, 0, kOutline, 2.5);
    // The lit inside and its glow come before the lattice, so the bars stay dark against the
    // light.
    fillRect(cr, 535, 190, 110, 90, rgb(255, 215, 150));
    glow(c, 590, 235, 140, rgb(255, 170, 80), 0.45);
    // Steps of 22 from 535 land exactly on 645, so both edges of the opening get a bar; the
    // cross-bars below do the same from 190 to 280 in steps of 30.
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
    // Eight flames, painted after 木の葉 so that they float in front of anything they meet.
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
        // Half-closed eyes, hands held out and a forward lean, with each villager facing the
        // middle, make them close in on 弥生.
        Stance s = stance(kMoonlight, x, ground, size, facing);
        s.eyes = Eyes::Half;
        s.mouth = Mouth::Neutral;
        s.nearHand = {0.6, 1.0};
        s.farHand = {0.5, 1.1};
        s.lean = 0.12;
        drawPerson(c, villagerLook(look), s);
    }
    // Tinting here cools only the square and the villagers. 弥生, ｚｕ and the flames are painted
    // afterwards, so they keep their full colours and stand out.
    grade(c, rgb(120, 140, 220), 0.4);
    Stance yayoi = stance(kMoonlight, 430, 580, 52, -1);
    yayoi.turn = 0.3;
    yayoi.mouth = Mouth::Neutral;
    yayoi.nearHand = {0.9, 0.4};
    yayoi.farHand = {-0.6, 0.9};
    drawPerson(c, heroineLook(), yayoi);
    talismans(c, handPoint(heroineLook(), yayoi, true), 40, -0.4);
    // The ring shares x 430 with 弥生 and is painted over her, but before ｚｕ, who therefore comes in
    // from outside it.
    foxFires(c, 430, 330, 190, 55, 11, 10);
    Stance zu = stance(kMoonlight, 80, 620, 50, 1);
    zu.turn = 0.6;
    zu.lean = 0.25;
    zu.mouth = Mouth::Beam;
    // A negative y lifts the hand, where hands at rest use values around 1.3. The talismans below
    // are therefore attached to this far hand, with false.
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
        // Moving the origin to the post's foot makes the tilt tip it about its base, not about the
        // corner of the canvas.
        cairo_translate(cr, x, 420);
        cairo_rotate(cr, tilt);
        // The uneven top looks snapped off: a post of height 250 has its corners at 250 and 244
        // and a point at 264. The casts are needed because braces do not allow a double to narrow
        // to Point's float.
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
    // Each move_to starts a new piece of the same path, so the three cracks share one stroke.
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
    // The rope's ends meet the boulder's sides at y 300, and its middle sags to 334 to follow the
    // round face.
    shimenawa(c, {{208, 300}, {300, 326}, {400, 334}, {500, 326}, {598, 300}}, 22, true);
    // The ground line of 196 is 8 below the boulder's highest outline point, 188, so 千引 stands on
    // the stone and does not hover over it.
    Stance guardian = stance(kDusk, 400, 196, 25, -1);
    guardian.turn = 0.25;
    guardian.mouth = Mouth::Neutral;
    guardian.nearHand = {0.7, 0.9};
    guardian.farHand = {-0.3, 1.4};
    drawPerson(c, passGuardianLook(), guardian);
    const Point hand = handPoint(passGuardianLook(), guardian, true);
    // Starts at the near hand and ends at {505, 325}, almost on the big rope's point {500, 326},
    // so the guardian seems to hold the binding. It needs the finished stance.
    shimenawa(c, {{hand.x, hand.y}, {hand.x + 30, hand.y + 40}, {505, 325}}, 10, false);
    // The snakes come last so that they lie over the boulder's foot, which ends at y 400.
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
    // With a radius of 150 around y 130 the moon is cut by the top edge, which makes it loom over
    // the summit.
    moon(c, 400, 130, 150, 1.3);
    // The fall begins near the moon's centre and is painted after it, so the mist seems to pour
    // out of the disc.
    mistFall(c, 400, 140, kH, 460, 0.45);
    hills(c, 420, 40, rgb(30, 40, 80), 122);
    // The mossy foundation stone behind them.
    roundedRectPath(cr, 470, 300, 220, 120, 18);
    fillOutlined(cr, rgb(90, 95, 110), kOutline, 2.5);
    for (int i = 0; i < 5; ++i) {
        // Five overlapping patches with centres from 500 to 660 and a half-width of 30 reach from
        // 470 to 690, exactly the width of the stone.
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
    // A negative y looks up, so ｚｕ gazes past 弥生, whose own gaze is turned down at 0.5: their eyes
    // do not meet.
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
    // Both arms reach toward ｚｕ. 弥生 is drawn second so that the hands pass over her friend and are
    // not hidden behind her.
    yayoi.nearHand = {1.35, 0.5};
    yayoi.farHand = {1.1, 0.2};
    yayoi.farArmInFront = true;
    drawPerson(c, heroineLook(), yayoi);
    mistBanks(c, 420, 620, rgb(230, 236, 255), 0.5, 123);
    vignette(c, 0.6);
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
        // Two curves meet at (x, y), the bird's body, with the wing tips 3 higher. The loop only
        // gathers the path; one stroke after it draws all three birds.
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
        // The ridges step down the picture at y 280, 320, 360 and 400. Each one's mist follows it
        // at once, so the next ridge covers the lower part of that mist and leaves it lying in the
        // hollow.
        const double y = 280 + i * 40;
        hills(c, y + 20, 26, fields[i], 187 + i);
        mistBanks(c, y - 6, y + 30, rgb(255, 255, 255), 0.13, 190 + i);
    }
    // The road winding away toward the hills.
    cairo_move_to(cr, 395, 262);
    // Runs down the right edge and back up the left one. The road is 10 wide at the hills and 490
    // at the bottom, and the unequal curves make it wind.
    cairo_curve_to(cr, 330, 320, 520, 380, 720, kH);
    cairo_line_to(cr, 230, kH);
    cairo_curve_to(cr, 380, 400, 300, 320, 385, 262);
    cairo_close_path(cr);
    cairo_pattern_t* g = linearGradient(0, 262, 0, kH, {rgb(225, 210, 175), rgb(190, 165, 120)});
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // cairo_set_source holds its own reference to the gradient, so this releases only ours;
    // without it the pattern would leak.
    cairo_pattern_destroy(g);
    pineTree(c, 110, 400, 1.2, rgb(50, 90, 70));
    // Half the scale and a higher ground line set this pine far behind the first.
    pineTree(c, 640, 320, 0.6, rgb(60, 100, 80));
    // A little stone jizo by the roadside with a red bib.
    cairo_save(cr);
    // The origin is the statue's foot, so it can be moved as one piece. The head overlaps the body
    // by 4 to leave no gap, and the bib is painted last to lie across the join.
    cairo_translate(cr, 560, 380);
    roundedRectPath(cr, -12, -34, 24, 34, 10);
    fillOutlined(cr, rgb(160, 158, 150), kOutline, 1.5);
    cairo_arc(cr, 0, -40, 10, 0, 2 * kPi);
    fillOutlined(cr, rgb(170, 168, 160), kOutline, 1.5);
    polygonPath(cr, {{-12, -30}, {12, -30}, {0, -16}});
    fillOutlined(cr, rgb(210, 50, 50), kOutline, 1.2);
    cairo_restore(cr);
    // The weakest vignette of the ten, which keeps the morning open and bright.
    vignette(c, 0.35);
}

}  // namespace orv::gen::stills
