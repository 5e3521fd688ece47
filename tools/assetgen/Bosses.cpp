/*
 * Paints the animation frames of five bosses by stacking filled shapes from back to front, so a
 * later fill covers an earlier one. Each painter takes a canvas and a frame number and turns the
 * number into small offsets: through sway, through lookup tables, or by direct multiplication. The
 * dryad and the moon goddess describe themselves in a Look and a Pose, leave the body to
 * drawFigure and add ornaments on top; the others are built from circles, ellipses, capsules and
 * polygons right here. No changing state survives a call, and the random scatters use generators
 * seeded inside the painter.
 */
#include "Bosses.h"

#include <cmath>
#include <numbers>

#include "Figure.h"
#include "Noise.h"
#include "Palette.h"
#include "Shapes.h"

namespace orv::gen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Sways of an idle loop played 0, 1, 2, 1.
float sway(int frame) {
    // Maps frames 0, 1, 2 to -1, 0, 1, so the playback order gives -1, 0, 1, 0 and the motion
    // returns through the middle without a jump.
    return static_cast<float>(frame) - 1;
}

// The ball and its tapering tongue are united before outlining, so no ink line runs between them.
// For size 5 the tongue ends at 1.5 right of and 11 above the centre. The outline is the flame's
// own colour mixed toward ink, softer than the plain ink on the bodies.
void wisp(Canvas& c, float x, float y, float size, Rgb colour) {
    fillOutlined(c,
                 unite(circle(x, y, size),
                       capsule({x, y}, {x + size * 0.3f, y - size * 2.2f}, size * 0.8f, 0.5f)),
                 colour, mix(colour, kInk, 0.6f));
    fill(c, circle(x, y + size * 0.2f, size * 0.5f), rgb(235, 250, 255));
}

}  // namespace

void paintFoxSpirit(Canvas& c, int frame) {
    const Rgb fur = rgb(246, 244, 250), shade = rgb(205, 205, 225), mark = rgb(215, 40, 60);
    const float s = sway(frame);
    // Three tails fanned behind her to the lower left.
    for (int i = 0; i < 3; ++i) {
        // With y growing downward, these angles fan the tails from the left, at 189 degrees, to
        // almost straight up, at 268. Sway turns all three by the same 0.08 radians, about 4.6
        // degrees.
        const float a = kPi * (1.05f + 0.22f * i) + s * 0.08f;
        const Point base{38, 66};
        const Point tip{base.x + std::cos(a) * 34, base.y + std::sin(a) * 40};
        fillOutlined(c, capsule(base, tip, 7, 9), fur, kInk);
        // The glow's radius of 6.5 is less than the tail end's 9, so a rim of fur stays around it.
        fill(c, circle(tip.x, tip.y, 6.5f), rgb(255, 210, 120));
    }
    fillOutlined(c, ellipse(52, 60, 21, 18), fur, kInk);
    fill(c, ellipse(46, 66, 12, 9), shade);
    fillOutlined(c, capsule({60, 64}, {60, 82}, 4), fur, kInk);
    fillOutlined(c, capsule({69, 62}, {70, 82}, 4), fur, kInk);
    // Head turned to the right, with the red markings of a shrine fox.
    fillOutlined(c, unite(circle(77, 27, 14), polygon({{80, 19}, {98, 30}, {80, 38}})), fur, kInk);
    for (const float ex : {70.0f, 84.0f}) {
        const Shape ear = polygon({{ex - 6, 18}, {ex + (ex < 75 ? -3.0f : 3.0f), 3}, {ex + 6, 16}});
        fillOutlined(c, ear, fur, kInk);
        // Growing by a negative amount shrinks the ear, so the pink lining follows its shape and
        // leaves an even border.
        fill(c, grown(ear, -2.5f), rgb(250, 170, 190));
    }
    fill(c, capsule({74, 24}, {80, 21}, 1.3f), mark);
    fill(c, ellipse(82, 26, 2.2f, 1.3f, -0.3f), rgb(120, 20, 40));
    fill(c, circle(97, 30, 1.8f), kInk);
    fill(c, capsule({72, 14}, {75, 20}, 1.1f), mark);
    fill(c, capsule({50, 44}, {56, 50}, 1.5f), mark);
    // Fox-fire drifting around her.
    const Rgb fire = rgb(90, 170, 255);
    // Taking the absolute value lifts this wisp at both ends of its swing: y is 25, 28, 25 while x
    // goes 12, 14, 16, a shallow arc.
    wisp(c, 14 + s * 2, 28 - std::abs(s) * 3, 5, fire);
    wisp(c, 26 - s * 2, 8 + s * 2, 4, fire);
    wisp(c, 90 + s, 70 - s * 3, 4, fire);
}

void paintBlossomMoth(Canvas& c, int frame) {
    // Both tables are indexed directly by frame, so frame must be 0, 1 or 2. Entries at the same
    // index belong together: how far out the wing centre sits and how wide the wing is opened.
    static const float reach[] = {80, 40, 70};
    static const float spread[] = {1.0f, 0.55f, 0.85f};
    const float cx = c.width() / 2.0f, cy = c.height() / 2.0f;
    const float bx = reach[frame], k = spread[frame];
    const Rgb wing = rgb(255, 170, 200), vein = rgb(190, 60, 110), spot = rgb(255, 245, 250);
    for (int side = -1; side <= 1; side += 2) {
        // Upper wing centred where the battle's wing circles are; lower wing below it.
        const Point upper{cx + side * bx, cy - 20};
        const Point lower{cx + side * bx * 0.7f, cy + 38};
        // Closing the wing also levels it. The tilt is 0.35 when fully spread, 0.215 at 0.85 and
        // -0.055 at 0.55, mirrored by side.
        const float tiltU = side * (0.35f - (1 - k) * 0.9f);
        const Shape upperWing = ellipse(upper.x, upper.y, 66 * k + 8, 48, tiltU);
        const Shape lowerWing = ellipse(lower.x, lower.y, 44 * k + 8, 34, side * 0.6f);
        // The lower wing goes first so that the upper one overlaps it where they meet.
        fillOutlined(c, lowerWing, mix(wing, vein, 0.25f), kInk, 1.5f);
        fillOutlined(c, upperWing, wing, kInk, 1.5f);
        fill(c, edge(grown(upperWing, -9), 3), vein, 0.8f);
        for (int i = 0; i < 5; ++i) {
            // Five veins fan out around the wing's tilt, from -1 to 1 radian in steps of 0.5.
            // Their ends can fall outside the narrowed wing, so each is intersected with it.
            const float a = tiltU + (i - 2) * 0.5f;
            fill(c,
                 intersect(
                     upperWing,
                     capsule({cx + side * 12, cy - 22},
                             {upper.x + side * std::cos(a) * 70, upper.y + std::sin(a) * 50}, 1)),
                 vein, 0.8f);
        }
        // Blossoms on the wings.
        for (int i = 0; i < 5; ++i) {
            // Petals are 72 degrees apart with the first pointing up. Passing the same angle to
            // the ellipse turns its long axis away from the blossom's centre.
            const float a = i * 2 * kPi / 5 - kPi / 2;
            fill(c,
                 ellipse(upper.x + side * 18 * k + std::cos(a) * 8, upper.y - 6 + std::sin(a) * 8,
                         6, 4, a),
                 spot);
        }
        fill(c, circle(upper.x + side * 18 * k, upper.y - 6, 3), rgb(255, 210, 90));
        fill(c, circle(lower.x, lower.y + 5, 9), spot, 0.9f);
    }
    // A soft round body with bands, a head with feathered feelers.
    fillOutlined(c, ellipse(cx, cy + 28, 46, 62), rgb(250, 235, 240), kInk, 1.5f);
    for (int i = 0; i < 4; ++i)
        fill(c,
             intersect(ellipse(cx, cy + 28, 46, 62),
                       rect(0, cy + 20 + i * 20, c.width(), cy + 27 + i * 20)),
             rgb(235, 170, 195));
    fillOutlined(c, circle(cx, cy - 38, 24), rgb(250, 235, 240), kInk, 1.5f);
    for (int side = -1; side <= 1; side += 2) {
        fillOutlined(c, capsule({cx + side * 8, cy - 58}, {cx + side * 34, cy - 96}, 2.5f, 1.5f),
                     rgb(240, 200, 120), kInk);
        // The steps of 4.3 and 6.3 are about a sixth of the feeler's run of 26 and rise of 38, so
        // the barbs start on its line. Moving the feeler's end means recalculating them.
        for (int i = 1; i < 6; ++i) {
            const Point p{cx + side * (8 + i * 4.3f), cy - 58 - i * 6.3f};
            fill(c, capsule(p, {p.x + side * 7, p.y + 2}, 1.2f), rgb(240, 200, 120));
        }
        fill(c, ellipse(cx + side * 10, cy - 38, 7, 9), rgb(90, 20, 60));
        fill(c, circle(cx + side * 8, cy - 42, 2.5f), rgb(255, 255, 255));
    }
}

void paintSunDryad(Canvas& c, int frame) {
    const float s = sway(frame);
    Look look;
    look.skin = rgb(250, 230, 205);
    look.hairColour = rgb(235, 190, 80);
    look.hair = HairStyle::Long;
    look.top = rgb(110, 180, 90);
    look.trim = rgb(250, 230, 130);
    look.sleeve = rgb(150, 210, 120);
    look.lower = rgb(70, 140, 70);
    look.lowerWear = LowerWear::Skirt;
    look.wideSleeves = true;
    look.headShare = 0.29f;
    look.shoulders = 0.5f;
    Pose pose;
    pose.stride = 0.5f;
    // Within the figure only the flutter depends on the frame; stride and lean are fixed.
    pose.flutter = s * 0.3f;
    pose.lean = -0.15f;
    drawFigure(c, 5, 2, 76, 193, look, pose);
    // A crown of leaves and motes of sunlight.
    for (int i = 0; i < 7; ++i) {
        // The leaves run from 198 to 338 degrees, an arc over the top of the head, each turned to
        // point outward from (38,30).
        const float a = kPi * (1.1f + i * 0.13f);
        fillOutlined(c, ellipse(38 + std::cos(a) * 26, 30 + std::sin(a) * 26, 7, 3.5f, a),
                     rgb(90, 170, 60), kInk);
    }
    // The seed includes the frame, so the motes land in new places each time and seem to twinkle.
    Rng rng(33 + frame);
    for (int i = 0; i < 6; ++i)
        fill(c, circle(rng.range(6, 84), rng.range(60, 190), rng.range(1.5f, 2.5f)),
             rgb(255, 240, 140));
}

void paintForestGiant(Canvas& c, int frame) {
    const float cx = c.width() / 2.0f, cy = c.height() / 2.0f;
    const Rgb bark = rgb(105, 80, 55), darkBark = rgb(70, 50, 35), moss = rgb(80, 130, 60);
    // Dividing y by three times as much as x stretches the noise vertically, which reads as grain
    // running along the trunk. The noise value is the weight between dark and light bark.
    const Paint barkTexture = [&](float x, float y) {
        return mix(darkBark, bark, tiledNoise(x / 6, y / 18, 64, 64, 4, 2));
    };
    // Legs, feet planted apart.
    for (int side = -1; side <= 1; side += 2) {
        const float hipX = cx + side * 22, kneeX = cx + side * 38, footX = cx + side * 32;
        // Ink for both leg sections is laid before any bark. Outlining each section separately
        // would draw a line across the knee.
        fill(c, grown(capsule({hipX, cy + 30}, {kneeX, cy + 62}, 15, 13), 1.5f), kInk);
        fill(c, grown(capsule({kneeX, cy + 62}, {footX, cy + 108}, 13, 12), 1.5f), kInk);
        fill(c, capsule({hipX, cy + 30}, {kneeX, cy + 62}, 15, 13), barkTexture);
        fill(c, capsule({kneeX, cy + 62}, {footX, cy + 108}, 13, 12), barkTexture);
        fillOutlined(c, ellipse(footX + side * 4, cy + 116, 17, 6), darkBark, kInk);
    }
    // Trunk of a body, broad at the shoulders.
    const Shape body = unite(ellipse(cx - 5, cy - 40, 44, 48), ellipse(cx, cy + 8, 34, 36));
    // The same method for the body: an enlarged ink shape first, then bark over it, with no seam
    // between chest and belly.
    fill(c, grown(body, 1.5f), kInk);
    fill(c, body, barkTexture);
    fill(c, intersect(body, ellipse(cx - 5, cy - 78, 46, 18)), moss);
    // Arms: the left hand holds the rope out to the side.
    const Point hand{cx - 57 + 2 * frame, cy - 15};
    // Arm and fist share one point, so they move as one: 57, 55, then 53 left of centre over the
    // frames.
    fillOutlined(c, capsule({cx - 40, cy - 62}, hand, 11, 8), bark, kInk, 1.5f);
    fillOutlined(c, circle(hand.x, hand.y, 8), darkBark, kInk, 1.5f);
    fillOutlined(c, capsule({cx + 32, cy - 62}, {cx + 52, cy + 4 - frame}, 11, 8), bark, kInk,
                 1.5f);
    // The fist subtracts frame just as the arm's end does; both must change alike or the hand
    // comes off.
    fillOutlined(c, circle(cx + 52, cy + 6 - frame, 8), darkBark, kInk, 1.5f);
    // Head: a wooden mask with antlers and green eyes.
    const Point head{cx - 5, cy - 95};
    // Antlers come before the mask, which hides their roots: they start 14 from its centre and the
    // mask is 24 wide on each side.
    for (int side = -1; side <= 1; side += 2) {
        // Antlers spread sideways; the frame leaves no room above the head.
        fillOutlined(
            c,
            capsule({head.x + side * 14, head.y - 16}, {head.x + side * 52, head.y - 24}, 4, 2.5f),
            darkBark, kInk);
        fillOutlined(
            c, capsule({head.x + side * 30, head.y - 20}, {head.x + side * 34, head.y - 26}, 3, 2),
            darkBark, kInk);
        fillOutlined(
            c, capsule({head.x + side * 42, head.y - 22}, {head.x + side * 50, head.y - 4}, 3, 2),
            darkBark, kInk);
    }
    fillOutlined(c, ellipse(head.x, head.y, 24, 27), rgb(215, 190, 150), kInk, 1.5f);
    // Gives 0.7, 0.85 and 1.0, so the last frame shows the bright green unmixed.
    const float glowing = 0.7f + 0.15f * frame;
    for (int side = -1; side <= 1; side += 2)
        fill(c, ellipse(head.x + side * 9, head.y - 2, 5, 3.5f),
             mix(rgb(40, 90, 30), rgb(170, 255, 120), glowing));
    fill(c, capsule({head.x - 6, head.y + 13}, {head.x + 6, head.y + 13}, 1.5f), kInk);
    fill(c, capsule({head.x, head.y - 24}, {head.x, head.y - 12}, 2), rgb(200, 40, 40));
}

void paintMoonGoddess(Canvas& c, int frame) {
    const float s = sway(frame);
    const float cx = c.width() / 2.0f;
    // A floating shawl arcing behind her.
    std::vector<Point> shawl;
    // Thirteen points including both ends. The half sine lifts the middle by 60 and the faster one
    // adds a ripple of up to 6, which sway shifts along the cloth.
    for (int i = 0; i <= 12; ++i) {
        const float t = i / 12.0f;
        shawl.push_back(
            {cx - 72 + 144 * t, 120 - std::sin(t * kPi) * 60 + std::sin(t * 7 + s) * 6});
    }
    // Starting at 1 pairs each point with the one before it, giving twelve capsules that share
    // their end points.
    for (size_t i = 1; i < shawl.size(); ++i)
        fillOutlined(c, capsule(shawl[i - 1], shawl[i], 5), rgb(200, 210, 255), kInk);
    Look look;
    look.skin = rgb(252, 240, 235);
    look.hairColour = rgb(225, 228, 245);
    look.hair = HairStyle::Long;
    look.top = rgb(235, 230, 255);
    look.trim = kGold;
    look.sleeve = rgb(215, 205, 250);
    look.lower = rgb(150, 130, 220);
    look.lowerWear = LowerWear::LongRobe;
    look.headwear = Headwear::Halo;
    look.wideSleeves = true;
    look.headShare = 0.17f;
    look.shoulders = 0.55f;
    Pose pose;
    pose.flutter = s * 0.25f;
    pose.armSwing = s * 0.1f;
    drawFigure(c, 4, 2, 150, 378, look, pose);
    // Crescent moon ornament.
    fill(c, subtract(circle(cx, 12, 9), circle(cx + 4, 9, 8)), kGold);
    // Stars in the hem of her robe.
    Rng rng(77);
    for (int i = 0; i < 14; ++i) {
        const float y = rng.range(250, 370);
        // The range widens with the robe, from 20 either side at y 250 to 68 at y 370. The
        // generator's seed does not depend on the frame, so the stars stay in place while the
        // figure moves.
        const float half = 20 + (y - 250) * 0.4f;
        fill(c, circle(cx + rng.range(-half, half), y, rng.range(1, 2.2f)), rgb(255, 250, 200));
    }
}

}  // namespace orv::gen
